// Patch de langue de Tablomatic : français.
// Enregistré en UTF-8. Un bloc commence à une ligne qui ne contient que son identifiant ; la
// n-ième ligne en dessous est l'emplacement n du bloc, dont le texte se trouve entre les deux
// premiers guillemets droits. Une ligne réduite à - réserve un emplacement sans texte. Les
// lignes de commentaire comme celle-ci se placent au-dessus de chaque identifiant, après le
// dernier emplacement du bloc précédent, et ne contiennent aucun guillemet droit. Les textes
// contiennent %s ou #1 là où le programme insère une valeur.
// AUTOMATIC SHORTCUTS reste désactivé : les libellés portent leurs propres touches d'accès &.

// ### PATCH CONFIGURATION ### : slot 1 title of the patch; slots 2-17 names of the 16 General MIDI instrument families; slots 18-33 the program range of each family, first-last
### PATCH CONFIGURATION ###
"Français"
"Piano"
"Percussions chromatiques"
"Orgue"
"Guitare"
"Basse"
"Cordes"
"Ensembles"
"Cuivres"
"Anches"
"Flûtes"
"Synthé solo"
"Nappes de synthé"
"Effets de synthé"
"Instruments ethniques"
"Percussions"
"Effets sonores"
"0-7"
"8-15"
"16-23"
"24-31"
"32-39"
"40-47"
"48-55"
"56-63"
"64-71"
"72-79"
"80-87"
"88-95"
"96-103"
"104-111"
"112-119"
"120-127"

// DLG300_ASS_DY_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_ASS_DY_000
"Sélecteur de nuances"

// DLG300_BEND_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_BEND_000
"Type de bend"

// DLG300_TXONLINE_000 : slot 1 title of the update reminder (TXOnline); slots 2-8 preference captions: label, the five reminder periods, automatic check; slots 9-13 reminder messages Mess1TXOnline to Mess5TXOnline
DLG300_TXONLINE_000
"Recherche de mises à jour"
"Me rappeler de rechercher les mises à jour :"
"Jamais"
"Toutes les 2 semaines"
"Tous les mois"
"Tous les 3 mois"
"Tous les 6 mois"
"Rechercher automatiquement"
"Recherche d'une version plus récente de Tablomatic..."
"Une version plus récente de Tablomatic est peut-être disponible."
"Votre version de Tablomatic est à jour."
"Votre dernière recherche de mises à jour remonte à #1 jours."
"Voulez-vous rechercher les mises à jour maintenant ?"

// DLG300_GRACE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_GRACE_000
"Note d'agrément"

// DLG300_IMPA_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_IMPA_000
"Importation de tablature ASCII"

// DLG300_IMPM_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_IMPM_000
"Importation MIDI"

// DLG300_MARKERS_000 : slot 1 caption of the marker dialog; slot 2 caption of the marker list
DLG300_MARKERS_000
"Insérer ou modifier un repère"
"Liste des repères"

// DLG300_MIDISETUP_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_MIDISETUP_000
"Configuration MIDI"

// DLG300_PREF_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_PREF_000
"Préférences"

// DLG300_SCORE_INFO_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_SCORE_INFO_000
"Informations sur le morceau"

// DLG300_TRACK_INFO_000 : slot 1 caption of the track properties; slot 2 caption of the add-track dialog
DLG300_TRACK_INFO_000
"Propriétés de la piste"
"Ajouter une piste"

// DLG400_ASS_PERCU_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_ASS_PERCU_000
"Assistant percussions"

// DLG400_ASS_PM_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_ASS_PM_000
"Sélecteur d'étouffements (palm mute)"

// DLG400_ASS_TR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_ASS_TR_000
"Transposer"

// DLG400_BRUSH_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_BRUSH_000
"Balayage"

// DLG400_CHORD_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_CHORD_000
"Accord"

// DLG400_EXPBMP_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_EXPBMP_000
"Exportation en image"

// DLG400_EXPWAV_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_EXPWAV_000
"Exportation WAVE"

// DLG400_FRETBOARD_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_FRETBOARD_000
"Manche"

// DLG400_KEYBOARD_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_KEYBOARD_000
"Clavier"

// DLG400_KEYSIGN_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_KEYSIGN_000
"Armure"

// DLG400_MIX_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_MIX_000
"Changement de table de mixage"

// DLG400_NEWTUNE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_NEWTUNE_000
"Nouvel accordage"

// DLG400_PREF_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_PREF_000
"Préférences"

// DLG400_SCALES_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_SCALES_000
"Gammes"

// DLG400_SCORE_INFO_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_SCORE_INFO_000
"Informations sur le morceau"

// DLG400_SEARCHONWEB_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_SEARCHONWEB_000
"Rechercher sur le Web"

// DLG400_TRACK_INFO_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_TRACK_INFO_000
"Propriétés de la piste"

// DLG400_TREMOLOBAR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_TREMOLOBAR_000
"Levier de vibrato"

// DLG400_TRILL_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_TRILL_000
"Trille"

// DLG_000 : slots 1-7 common buttons OK, Cancel, Yes, No, Help, Close, Apply; slots 8-12 message box titles; slot 13 invalid entry message
DLG_000
"&OK"
"&Annuler"
"&Oui"
"&Non"
"Ai&de"
"&Fermer"
"A&ppliquer"
"Information"
"Confirmation"
"Avertissement"
"Attention"
"Erreur"
"Cette saisie n'est pas valide. Corrigez-la, puis réessayez."

// DLG_ASS_CD_000 : slot 1 check finished message; slot 2 wrong duration message (#1 measure, #2 track)
DLG_ASS_CD_000
"Vérification terminée : toutes les mesures ont la bonne durée."
"La mesure #1 de la piste #2 n'a pas la bonne durée."

// DLG_ASS_CR_000 : slot 1 question asked before re-splitting the beats of a track at the bar lines; slot 2 question when the re-split beats pass the song's limits (#1 first measure lost)
DLG_ASS_CR_000
"Redécouper les temps de la piste courante aux barres de mesure ? Les notes qui franchissent une barre sont coupées en deux et liées."
"Les temps redécoupés ne tiennent pas dans le morceau (au plus 1024 mesures et 127 temps par mesure) : tout, à partir de la mesure #1, serait perdu. Redécouper quand même ?"

// DLG_ASS_FG_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_ASS_FG_000
"Placement automatique des doigts"

// DLG_ASS_LR_000 : slot 1 window caption; slot 9 no string selected message
DLG_ASS_LR_000
"Sélecteur de laisser vibrer"
-
-
-
-
-
-
-
"Sélectionnez au moins une corde."

// DLG_ASS_ST_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_ASS_ST_000
"Entraînement progressif"

// DLG_ASS_TR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_ASS_TR_000
"Transposer"

// DLG_BROWSE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_BROWSE_000
"Explorateur de morceaux"

// DLG_BRUSH_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_BRUSH_000
"Balayage"

// DLG_CHORD_000 : slot 1 window caption; slots 19-24 chord library messages
DLG_CHORD_000
"Accord"
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
"Mes accords"
"Donnez un nom à l'accord."
"Sélectionnez l'accord à supprimer."
"Supprimer l'accord sélectionné ?"
"Sélectionnez l'accord à remplacer."
"Sélectionnez l'accord à déplacer."

// DLG_COPY_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_COPY_000
"Copier"

// DLG_CUT_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_CUT_000
"Couper"

// DLG_DIFE_000 : slot 1 window caption; slot 2 the word between the two ending numbers (Repet-A)
DLG_DIFE_000
"Fins alternatives"
"à"

// DLG_DYNA_000 : slot 1 caption of the dynamics menu; slots 2-9 the eight dynamics, softest first
DLG_DYNA_000
"Nuances"
"ppp"
"pp"
"p"
"mp"
"mf"
"f"
"ff"
"fff"

// DLG_EXPA_000 : slot 1 window caption; slot 7 file not writable message
DLG_EXPA_000
"Exportation de tablature ASCII"
-
-
-
-
-
"Impossible d'écrire le fichier. L'exportation est annulée."

// DLG_EXPM_000 : slot 1 MIDI export progress caption; slot 2 file not writable message
DLG_EXPM_000
"Exportation MIDI en cours..."
"Impossible d'écrire le fichier. L'enregistrement est annulé."

// DLG_GRACE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_GRACE_000
"Note d'agrément"

// DLG_IMPA_000 : slot 1 window caption; slot 2 file not readable message
DLG_IMPA_000
"Importation de tablature ASCII"
"Impossible de lire le fichier. L'importation est annulée."

// DLG_IMPM_000 : slot 1 window caption; slots 10-15 progress and error messages of the MIDI import (slot 15 takes the file format in place of %s)
DLG_IMPM_000
"Importation MIDI"
-
-
-
-
-
-
-
-
"Recherche des pistes..."
"Non précisé"
"Lecture de la piste"
"Création de la partition..."
"Optimisation du placement des doigts..."
"Les fichiers MIDI au format %s ne peuvent pas être importés : seuls les formats 0 et 1 sont pris en charge."

// DLG_INSTR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_INSTR_000
"Choix de l'instrument"

// DLG_MIX_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_MIX_000
"Changement de table de mixage"

// DLG_PASTE_000 : slot 1 window caption; slots 8-10 refused paste messages
DLG_PASTE_000
"Coller"
-
-
-
-
-
-
"Des mesures copiées depuis une piste de percussions ne peuvent pas être collées dans une piste d'instrument."
"Des mesures copiées depuis une piste d'instrument ne peuvent pas être collées dans une piste de percussions."
"Collage impossible : les pistes n'ont pas le même nombre de cordes."

// DLG_PREF_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_PREF_000
"Préférences"

// DLG_PROP_000 : slot 1 window caption; slot 25 string count locked message
DLG_PROP_000
"Propriétés de la piste"
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
"Le nombre de cordes de cette piste ne peut pas être modifié."

// DLG_PRT_000 : slot 1 window caption; slot 2 all pages; slot 3 page range; slot 4 printer setup button
DLG_PRT_000
"Imprimer"
"&Tout"
"&Pages :"
"&Configurer..."

// DLG_PRW_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_PRW_000
"Aperçu avant impression"

// DLG_REPE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_REPE_000
"Fin de reprise"

// DLG_TIMES_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_TIMES_000
"Indication de mesure"

// DLG_TXT_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_TXT_000
"Texte"

// FILES_000 : slots 1-10 file messages (#1 is the file name); slots 11-14 file type names of the open and save filters; slots 15-18 captions of the import and export windows; slot 19 a file too large for memory
FILES_000
"Voulez-vous enregistrer les modifications de #1 ?"
"Le fichier #1 est introuvable."
"Le fichier #1 existe déjà."
"Voulez-vous le remplacer ?"
"Sans titre"
"Impossible d'ouvrir le fichier."
"Ce fichier n'est pas un morceau Tablomatic valide."
"Cette version de Tablomatic ne sait pas lire les morceaux de cette version de fichier."
"Le fichier MIDI n'a pas pu être écrit."
"Ce fichier n'est pas un fichier MIDI standard."
"Morceaux Tablomatic"
"Fichiers MIDI"
"Tablatures ASCII"
"Tous les fichiers"
"Importation MIDI"
"Exportation MIDI"
"Importation ASCII"
"Exportation ASCII"
"Il n'y a pas assez de mémoire pour ouvrir ce fichier."

// GENE300_000 : slots 1-15 track, MIDI port and marker texts; %s takes the value the program puts in; slot 3 is unused
GENE300_000
"Le nombre de pistes d'un morceau est limité à"
"Supprimer la piste %s ?"
-
"Aucun périphérique"
"Impossible d'ouvrir la sortie MIDI « %s »."
"Un autre programme l'utilise peut-être : fermez-le, puis réessayez."
"Aucune liste d'instruments"
"Fichier de liste d'instruments introuvable"
"Jouer depuis %s"
"Aller à %s"
"Kit de batterie"
"Pistes de percussions uniquement"
"Lié à %s"
"Utilisé par %s"
"Libre"

// GENE400_000 : slots 1-16 messages of file types, start-up, clipboard and exports (%s takes the value); slot 1 clipboard write failure, slot 2 measure limit
GENE400_000
"Le fichier du presse-papiers ne peut pas être écrit : rien n'a été coupé."
"Un morceau ne peut pas contenir plus de mesures que"
"Morceaux Tablomatic 3"
"Tablomatic ne s'est pas fermé correctement lors de sa dernière utilisation."
"Voulez-vous ouvrir la sauvegarde automatique du morceau sur lequel vous travailliez ?"
"Tablomatic est déjà ouvert avec ces réglages. Cette fenêtre n'écrira ni la sauvegarde automatique ni les réglages."
"Les menus et les barres d'outils reprendront leur position d'origine au prochain démarrage de Tablomatic."
"L'exportation WAVE est prête : lancez la lecture, puis arrêtez-la quand tout ce que vous voulez a été joué."
"L'exportation en image n'est possible qu'en affichage page."
"Aucun son ne peut être joué : le synthétiseur intégré n'a pas de sortie son (%s). L'édition et les exportations fonctionnent normalement."
"Le presse-papiers ne contient rien qui puisse être collé."
"Les mesures du presse-papiers ne conviennent pas à ces pistes : le type de piste et le nombre de cordes doivent correspondre."
"Le fichier WAVE %s a été enregistré."
"Impossible de créer le dossier %s. Tablomatic va se fermer."
"Garder la mesure en cours visible pendant la lecture"
"La police de partition %s est introuvable : certains symboles de la partition risquent d'être mal affichés."

// GENE_000 : slots 7-11 track names and measure states of the status bar; slots 1-6 are unused
GENE_000
-
-
-
-
-
-
"Piste"
"Percussions"
"Mesure complète"
"Mesure incomplète"
"Mesure trop longue"

// MN300_000 : slot 37 the empty marker menu entry; slots 1-36 belong to the main window's commands
MN300_000
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
-
"Aucun repère"

// MN400_000 : slots belong to the main window's commands
MN400_000
-

// MN_000 : slots 1-11 titles of the main menus: File, Bar, Track, Note, Effects, Markers, Tools, Sound, View, Options, Help; later slots belong to the main window's commands
MN_000
"&Fichier"
"&Mesure"
"&Piste"
"&Note"
"&Effets"
"&Repères"
"&Outils"
"&Son"
"&Affichage"
"Op&tions"
"Ai&de"
