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

// DLG300_ASS_DY_000 : slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slots 4-5 the headings of the string and dynamic columns; slots 6-13 hints of the eight dynamics, ppp first; slot 14 no string selected message
DLG300_ASS_DY_000
"Sélecteur de nuances"
"Mesures :"
"à"
"Corde"
"Nuance"
"pianississimo"
"pianissimo"
"piano"
"mezzo-piano"
"mezzo-forte"
"forte"
"fortissimo"
"fortississimo"
"Sélectionnez au moins une corde."

// DLG300_BEND_000 : bend and tremolo-bar dialogs; slot 1 window caption; slot 2 kind prompt; slot 3 drawing-area prompt; slot 4 note duration label; slots 5-6 Clear and Play buttons; slots 7-11 the five bend kinds; slot 12 warning when the port cannot play the curve; slot 13 the one-tone amount
DLG300_BEND_000
"Type de bend"
"Choisissez le type de bend :"
"Cliquez pour ajouter ou retirer des points (clic droit = vibratos) :"
"Durée de la note ="
"Effacer"
"Écouter"
"Bend"
"Bend/Relâché"
"Bend/Relâché/Bend"
"Pré-bend"
"Pré-bend/Relâché"
"Ce port ne joue pas de bend de plus d'un ton (configuration MIDI) : cette courbe ne peut pas être jouée."
"Plein"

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

// DLG300_GRACE_000 : grace-note dialog; slot 1 window caption; slots 2-4 note group, dead-note and fret choices; slot 5 transition label; slots 6-9 the four transitions; slots 10-11 duration and dynamic groups; slots 12-19 hints of the eight dynamics; slots 20-22 the three durations; slot 23 Listen; slot 24 Clear
DLG300_GRACE_000
"Note d'agrément"
" Note "
"Note morte : X"
"Case :"
" Transition "
"Aucune"
"Glissé"
"Bend"
"Hammer"
" Durée "
" Nuance "
"pianississimo"
"pianissimo"
"piano"
"mezzo piano"
"mezzo forte"
"forte"
"fortissimo"
"fortississimo"
"Quadruple croche"
"Triple croche"
"Double croche"
"Écouter"
"&Effacer"

// DLG300_IMPA_000 : slot 1 window caption; slot 2 a block with the wrong line count (%s its first line); slot 3 no tablature line found; slot 4 a text tablature whose first block cannot make a track (%s its line count)
DLG300_IMPA_000
"Importation de tablature ASCII"
"Le bloc de tablature qui commence à la ligne %s n'a pas une ligne par corde de la piste active. L'importation s'est arrêtée là ; Annuler (Ctrl+Z) rend la piste d'avant."
"Aucune ligne de tablature n'a été trouvée dans le texte. La piste n'a pas changé."
"Le premier bloc de tablature compte %s lignes : une tablature texte demande de 4 à 7 lignes, une par corde."

// DLG300_IMPM_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_IMPM_000
"Importation MIDI"

// DLG300_MARKERS_000 : slot 1 caption of the marker dialog for a new marker; slot 2 caption of the marker list; slots 3-5 the bar, name and colour labels; slot 6 the default name of a new marker; slot 7 caption of the marker dialog for an existing marker; slots 8-9 the list's columns; slots 10-14 the list's buttons; slot 15 the delete question (%s the marker's name)
DLG300_MARKERS_000
"Insérer un repère"
"Liste des repères"
"Mesure :"
"Nom :"
"Couleur :"
"Partie"
"Modifier un repère"
"Pos"
"Nom"
"Ajouter..."
"Modifier..."
"Supprimer"
"Aller"
"&Fermer"
"Supprimer le repère « %s » ?"

// DLG300_MIDISETUP_000 : MIDI setup; slot 1 window caption; slot 2 a port's label (%s its number); slots 3-4 column titles; slot 5 limit box; slots 6-7 sample button and hint; slot 8 two ports on one device; slot 9 the synthesizer's sound font (%s its file); slots 10-11 refresh button and hint
DLG300_MIDISETUP_000
"Configuration MIDI"
"Port %s"
"Périphérique de sortie"
"Noms des instruments"
"Limiter les variations de hauteur à un ton"
"Écouter"
"Écouter un exemple sur cette sortie"
"Deux ports ne peuvent pas utiliser le même périphérique de sortie."
"Banque de sons du synthétiseur intégré : %s"
"Actualiser"
"Chercher de nouveau les périphériques branchés depuis le démarrage"

// DLG300_PREF_000 : preferences, display page; slot 1 window caption; slots 2-10 spacing; slots 11-18 font rows; slots 19-26 shown items; slots 27-34 colour rows; slots 35-38 diagram size; slots 39-40 sliders; slots 41-46 default, user styles, save, look; slots 47-48 hints of a font row's buttons
DLG300_PREF_000
"Préférences"
"Espacements"
"Entre les lignes de tablature"
"Entre les portées"
"Marge gauche"
"Marge droite"
"Diagrammes d'accords"
"Noms d'accords"
"Textes"
"Épaisseur des ligatures"
"Polices"
"Notes"
"Noms d'accords"
"Textes"
"Chiffrages de mesure"
"Numéros de mesure"
"Reprises"
"Paroles"
"Afficher"
"Numéros de mesure"
"Diagrammes d'accords"
"Noms d'accords"
"Textes"
"Effets"
"Rythme"
"Liste des accords"
"Couleurs"
"Diagrammes d'accords"
"Lignes"
"Rythme"
"Effets"
"Fond"
"Mesures fausses"
"Sélection"
"Taille des diagrammes"
"Petits diagrammes"
"Diagrammes moyens"
"Grands diagrammes"
"Proportion rythmique"
"Espacement des notes"
"Par défaut"
"Perso n°1"
"Perso n°2"
"Perso n°3"
"Enregistrer"
"Aperçu"
"Couleur de la police"
"Choisir la police"

// DLG300_SCORE_INFO_000 : slot 1 window caption; slot 2 the information page; slots 3-12 its labels (title, subtitle, artist, album, author, copyright, tab, instructions, notice, triplet feel); slot 13 the lyrics page; slots 14-15 the track and start labels; slot 16 the hint on lyric text; slot 17 the reminder below the lines; slots 18-20 cut, copy, paste; slot 21 the caption of a line page (%s its number)
DLG300_SCORE_INFO_000
"Informations sur le morceau"
"Informations"
"Titre :"
"Sous-titre :"
"Artiste :"
"Album :"
"Musique :"
"Copyright :"
"Tablature :"
"Instructions :"
"Notice :"
"Triplet Feel"
"Paroles"
"Piste des paroles :"
"Commencer à la mesure :"
"Un blanc ou un trait d'union termine une syllabe ; le texte entre [crochets] n'est pas chanté."
"Si vous modifiez la partition après avoir saisi les paroles, revenez ici et cliquez sur OK."
"Couper"
"Copier"
"Coller"
"Ligne %s"

// DLG300_TRACK_INFO_000 : slot 1 caption of the track properties; slot 2 caption of the add-track dialog; slots 3-4 the two kinds of track; slots 5-8 the four places; slot 9 the place label
DLG300_TRACK_INFO_000
"Propriétés de la piste"
"Ajouter une piste"
"Instrument"
"Percussions"
"En premier"
"En dernier"
"Avant la piste en cours"
"Après la piste en cours"
"Position"

// DLG400_ASS_PERCU_000 : slot 1 window caption; slot 2 the box that puts the electric snare (40) and bass drum (35) on the kit's buttons
DLG400_ASS_PERCU_000
"Assistant percussions"
"Utiliser les sons électroniques s'ils existent"

// DLG400_ASS_PM_000 : slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slots 4-5 Yes and No; slots 6-7 the headings of the string and palm-mute columns; slot 8 which notes are left alone; slot 9 no string selected message
DLG400_ASS_PM_000
"Sélecteur d'étouffements (palm mute)"
"Mesures :"
"à"
"Oui"
"Non"
"Corde"
"Étouffé"
"Les notes avec un bend, un glissé, un hammer-on, un staccato, un laisser vibrer, un trille ou un trémolo restent telles quelles."
"Sélectionnez au moins une corde."

// DLG400_ASS_TR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_ASS_TR_000
"Transposer"

// DLG400_BRUSH_000 : brush dialog; slot 1 window caption; slot 2 duration group; slot 3 Rasgueado; slot 4 Listen; slots 5-10 the six stroke durations, fastest first
DLG400_BRUSH_000
"Balayage"
" Durée du balayage "
"Rasgueado"
"Écouter"
"Quintuple croche"
"Quadruple croche"
"Triple croche"
"Double croche"
"Croche"
"Noire"

// DLG400_CHORD_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_CHORD_000
"Accord"

// DLG400_EXPBMP_000 : slot 1 window caption; slot 2 the message once the image is written (%s the file name); slot 3 the export button; slots 4 and 5 the save dialog's filters (PNG, BMP)
DLG400_EXPBMP_000
"Exportation en image"
"Le fichier image %s a été enregistré."
"&Exporter !"
"Image PNG"
"Image BMP"

// DLG400_EXPWAV_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_EXPWAV_000
"Exportation WAVE"

// DLG400_FRETBOARD_000 : slot 1 window caption; slots 2-6 the display modes; slots 7-9 the scale labels; slots 10-12 the name modes; slots 13-16 the board styles; slot 17 the hint of the mirror button "<--->"; slot 18 the scales button; slot 19 the display menu button
DLG400_FRETBOARD_000
"Manche"
"Afficher [Temps]"
"Afficher [Temps] + [Mesure]"
"Afficher [Temps] + [Diagramme]"
"Afficher [Temps] + [Temps suivant]"
"Afficher [Temps] + [Gamme]"
"Afficher [Nom de note]"
"Afficher [Intervalle]"
"Afficher [Degré]"
"Sans nom"
"Nom pour [Temps]"
"Nom pour [Temps] + [...]"
"Électrique"
"Folk"
"Classique"
"Simple"
"Inverser le manche pour un gaucher"
"Gammes"
"Affichage"

// DLG400_KEYBOARD_000 : slot 1 window caption; slots 2-5 the display modes; slot 6 the display menu button; slot 7 the scales button
DLG400_KEYBOARD_000
"Clavier"
"Afficher [Temps]"
"Afficher [Temps] + [Mesure]"
"Afficher [Temps] + [Temps suivant]"
"Afficher [Temps] + [Gamme]"
"Affichage"
"Gammes"

// DLG400_KEYSIGN_000 : slot 1 window caption; slot 2 the mode label; slots 3-4 major and minor; slot 5 the until-the-end choice
DLG400_KEYSIGN_000
"Armure"
"Mode"
"majeur"
"mineur"
"Jusqu'à la fin"

// DLG400_MIX_000 : mix-table change dialog; slot 1 window caption; slot 2 explanation; slots 3-10 the parameters instrument, volume, pan, chorus, reverb, phaser, tremolo, tempo; slot 11 the button that unchecks every row; slot 12 All Tracks; slots 13-15 transitions: immediate, one beat, #1 beats
DLG400_MIX_000
"Changement de table de mixage"
"Choisissez le ou les paramètres à changer à partir de ce temps, la ou les nouvelles valeurs et la durée de chaque transition :"
"Instrument"
"Volume"
"Panoramique"
"Chorus"
"Réverbération"
"Phaser"
"Trémolo"
"Tempo"
"Effacer"
"Toutes les pistes"
"Immédiatement"
"1 temps"
"#1 temps"

// DLG400_MIXER_000 : mixer panel; slots 1-2 caption and hint of the button that makes every gauge column compact; slots 3-4 the same for the button that makes them all wide; slots 5-32 caption and hint of each column: view, solo, mute, name, port, main channel, effects channel, instrument, volume, pan, chorus, reverb, phaser, tremolo
DLG400_MIXER_000
"<"
"Tout réduire"
">"
"Tout développer"
"V"
"Afficher"
"S"
"Solo"
"M"
"Muet"
"Nom"
"Nom de la piste"
"Port"
"Port MIDI"
"Ca"
"Canal principal"
"Ca2"
"Canal des effets"
"Instrument"
"Instrument"
"Volume"
"Volume"
"Pan"
"Balance"
"Chorus"
"Chorus"
"Réverb"
"Réverbération"
"Phaser"
"Phaser"
"Trémolo"
"Trémolo"

// DLG400_NEWTUNE_000 : name of a new tuning; slot 1 window caption; slot 2 label of the name
DLG400_NEWTUNE_000
"Nouvel accordage"
"Définissez un nom pour ce nouvel accordage :"

// DLG400_PREF_000 : preferences, printing page; slot 1 window caption; slots 2-12 proportions and spacing; slots 13-23 margins and area; slots 24-35 font rows; slots 36-49 shown items; slot 50 the preview button
DLG400_PREF_000
"Préférences"
"Proportions et espacements"
"Proportion rythmique"
"Espacement des notes"
"Entre les portées"
"Textes"
"Noms d'accords"
"Diagrammes d'accords"
"Proportions générales"
"Auteur à tablature"
"Titre à auteur"
"Taille des accords"
"Marges (mm)"
"Haut"
"Gauche"
"Droite"
"Bas"
"Toute la page"
"Zone d'impression choisie :"
"Largeur (%)"
"Hauteur (%)"
"Centrer la zone"
"Imprimer le cadre de la zone"
"Polices"
"Titre"
"Auteur"
"Commentaire"
"Numéros de page"
"Notes"
"Noms d'accords"
"Textes"
"Chiffrages de mesure"
"Diagrammes d'accords"
"Reprises"
"Paroles"
"Afficher"
"Numéros de mesure"
"Diagrammes d'accords"
"Noms d'accords"
"Textes"
"Effets"
"Rythme"
"Liste des accords"
"Titre"
"Commentaire"
"Auteur"
"Numéros de page"
"Triolets, accordage..."
"Blocs noirs"
"Aperçu avant impression"

// DLG400_SCALES_000 : slot 1 window caption; slot 2 the hint of the listen and note buttons; slot 3 the closed Scale Finder's toggle; slots 4-5 the range labels; slot 6 the find button; slot 7 the close button; slots 8-9 the root and scale list labels; slot 10 the open Scale Finder's toggle
DLG400_SCALES_000
"Gammes"
"Écouter"
"Chercheur de gammes   >>"
"Analyser de la mesure :"
"à"
"Chercher !"
"&Fermer"
"Tonique"
"Gamme"
"Chercheur de gammes   <<"

// DLG400_SCORE_INFO_000 : slot 1 window caption; slot 2 the default information page; slot 3 its explanation
DLG400_SCORE_INFO_000
"Informations sur le morceau"
"Informations par défaut"
"Saisissez ici les informations qu'un nouveau morceau reçoit par défaut."

// DLG400_SEARCHONWEB_000 : web search; slot 1 window caption; slot 2 no browser could be opened (%s the address)
DLG400_SEARCHONWEB_000
"Rechercher sur le Web"
"Aucun navigateur n'a pu être ouvert pour : %s"

// DLG400_SPEEDTRAINER_000 : speed trainer; slot 1 window caption; slots 2-6 labels of the first bar, last bar, start tempo, end tempo and tempo step fields
DLG400_SPEEDTRAINER_000
"Entraîneur de vitesse"
"De la mesure"
"À la mesure"
"Tempo de départ"
"Tempo final"
"Variation du tempo à chaque passage"

// DLG400_TEMPO_000 : tempo dialog; slot 1 window caption; slot 2 label of the tempo field
DLG400_TEMPO_000
"Tempo"
"Noires par minute (1-400)"

// DLG400_TRACK_INFO_000 : track properties additions; slot 1 window caption; slot 2 tuning library label; slots 3-4 hints of its add and remove buttons; slot 5 banjo box; slots 6-9 the library's error messages; slot 10 removal question (%s the tuning)
DLG400_TRACK_INFO_000
"Propriétés de la piste"
"&Bibliothèque d'accordages"
"Ajouter cet accordage"
"Supprimer cet accordage"
"Spécificité de la 5e corde du ban&jo"
"Cet accordage est déjà dans la bibliothèque."
"Veuillez donner un nom à cet accordage."
"Un accordage de ce nom existe déjà."
"Veuillez sélectionner un accordage."
"Supprimer l'accordage %s de la bibliothèque ?"

// DLG400_TREMOLOBAR_000 : tremolo-bar dialog; slot 1 window caption; slot 2 kind prompt; slots 3-8 the six tremolo-bar kinds
DLG400_TREMOLOBAR_000
"Levier de vibrato"
"Choisissez le type d'effet de levier :"
"Creux"
"Plongée"
"Relâché (vers le haut)"
"Creux inversé"
"Retour"
"Relâché (vers le bas)"

// DLG400_TRILL_000 : trill dialog; slot 1 window caption; slots 2-3 trill-note group and fret label; slot 4 period group; slots 5-7 the periods, fastest first
DLG400_TRILL_000
"Trille"
" Note de trille "
"Case :"
" Période "
"Triple croche"
"Double croche"
"Croche"

// DLG400_TUNER_000 : tuner window; slot 1 window caption; slot 2 hint of the exit button; slot 3 the text shown when no sound input exists; slot 4 the frequency heard (#1) and its distance in cents (#2), under the needle
DLG400_TUNER_000
"Accordeur numérique"
"Fermer l'accordeur"
"Aucune entrée son n'a été trouvée. Branchez un micro ou choisissez un périphérique d'enregistrement dans les réglages son du système, puis rouvrez l'accordeur."
"#1 Hz, #2 cents"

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

// DLG_ASS_FG_000 : automatic fingering; slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slot 4 what the placement does
DLG_ASS_FG_000
"Placement automatique des doigts"
"Mesures :"
"à"
"Choisit la corde de chaque note de la piste en cours sur ces mesures, en préférant les positions basses et les petits écarts de la main."

// DLG_ASS_LR_000 : slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slots 4-5 Yes and No; slots 6-7 the headings of the string and let-ring columns; slot 8 which notes are left alone; slot 9 no string selected message
DLG_ASS_LR_000
"Sélecteur de laisser vibrer"
"Mesures :"
"à"
"Oui"
"Non"
"Corde"
"Laisser vibrer"
"Les notes avec un bend, un glissé, un hammer-on, un staccato, un étouffé, un trille ou un trémolo restent telles quelles."
"Sélectionnez au moins une corde."

// DLG_ASS_ST_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_ASS_ST_000
"Entraînement progressif"

// DLG_ASS_TR_000 : transposition dialog; slot 1 window caption; slot 2 label of the list of semitones; slot 3 the all-tracks check box
DLG_ASS_TR_000
"Transposer"
"Demi-tons :"
"Transposer toutes les pistes"

// DLG_BROWSE_000 : slot 1 window caption; slots 2-5 the list's column headers; slots 6-10 the summary labels; slots 11-14 the Close, Scan Subdirectories, stop-the-scan and Play buttons; slots 15-21 the seven jump choices; slot 22 the word after the file count; slot 23 the text before the folder being scanned; slot 24 reading a file; slot 25 the unit of the sizes (thousands of bytes), key Browse-UniteKo; slot 26 the filter label
DLG_BROWSE_000
"Explorateur de morceaux"
"Nom"
"Taille"
"Modifié"
"Répertoire"
"Titre :"
"Auteur :"
"Note :"
"Mesures :"
"G/B/D :"
"Fermer"
"Parcourir les sous-répertoires"
"Arrêter la recherche"
"Écouter le fichier sélectionné"
"Pas de saut"
"Sauter après 1 mesure"
"Sauter après 2 mesures"
"Sauter après 5 mesures"
"Sauter après 10 mesures"
"Sauter après 25 mesures"
"Sauter à la fin du morceau"
"fichiers"
"Recherche dans"
"Lecture du fichier..."
"Ko"
"Filtre :"

// DLG_BRUSH_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_BRUSH_000
"Balayage"

// DLG_CHORD_000 : slot 1 window caption; slots 2-7 labels of root, type, extension, alterations, inversion, bass; slot 8 chord tones box; slots 9-12 search filter label and its Simple, Medium, All; slot 13 found fingerings box; slot 14 omissions warning; slot 15 diagram editor box; slots 16-17 names box and name label; slots 18-19 used and library lists; slots 20-24 chord library messages; slot 25 on-top list; slots 26-28 Use diagram, Fingering, Listen; slot 29 clear button; slots 30-34 list buttons Add, Delete, Replace, Up, Down; slot 35 the user root; slots 36-37 root position and inversion number prefix; slot 38 the list-full message
DLG_CHORD_000
"Accord"
"Fondamentale"
"Type"
"Extension"
"Altérations"
"Renversement"
"Basse"
"Notes de l'accord"
"Recherche"
"Simple"
"Moyen"
"Tout"
"Doigtés trouvés"
"Choisissez des omissions"
"Diagramme"
"Autres noms"
"Nom"
"Utilisés"
"Mes accords"
"Donnez un nom à l'accord."
"Sélectionnez l'accord à supprimer."
"Supprimer l'accord sélectionné ?"
"Sélectionnez l'accord à remplacer."
"Sélectionnez l'accord à déplacer."
"Au-dessus"
"Utiliser le diagramme"
"Doigté"
"Écouter"
"Effacer"
"Ajouter"
"Supprimer"
"Remplacer"
"Monter"
"Descendre"
"Perso"
"Fondamentale"
"Renversement n°"
"Cette liste est pleine : supprimez un accord avant d'en ajouter un autre."

// DLG_COPY_000 : slot 1 window caption; 2 the range label; 3 the word between the two bars; 4-5 the two track choices; 6 caption when clearing
DLG_COPY_000
"Copier"
"&Mesures :"
"à"
"&Toutes les pistes"
"&Uniquement la piste en cours"
"Effacer des mesures"

// DLG_CUT_000 : slot 1 window caption; slots 2-3 the explanation, joined by a blank
DLG_CUT_000
"Couper"
"Cette fonction coupe les mesures de toutes les pistes."
"Pour couper une mesure d'une seule piste, utilisez Copier/Coller."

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

// DLG_EXPA_000 : slot 1 window caption; slot 2 the column count label; slots 3-6 the buttons (recompute, print, export, cancel); slot 7 file not writable message
DLG_EXPA_000
"Exportation de tablature ASCII"
"Colonnes :"
"&Recalculer"
"&Imprimer..."
"E&xporter..."
"Annuler"
"Impossible d'écrire le fichier. L'exportation est annulée."

// DLG_EXPM_000 : slot 1 MIDI export progress caption; slot 2 file not writable message
DLG_EXPM_000
"Exportation MIDI en cours..."
"Impossible d'écrire le fichier. L'enregistrement est annulé."

// DLG_GRACE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_GRACE_000
"Note d'agrément"

// DLG_IMPA_000 : slot 1 window caption; slot 2 file not readable message; slots 3-4 the open and print buttons; slot 5 the duration label; slots 6-10 the duration modes; slot 11 the dashes label; slot 12 the note under the text; slots 13-14 the import and cancel buttons
DLG_IMPA_000
"Importation de tablature ASCII"
"Impossible de lire le fichier. L'importation est annulée."
"&Ouvrir..."
"&Imprimer..."
"Durées :"
"variable"
"blanches"
"noires"
"croches"
"doubles croches"
"Tirets pour une noire :"
"Note : Importation effectuée sur la piste active"
"&Importer"
"Annuler"

// DLG_IMPM_000 : slot 1 window caption; slots 2-9 the window's buttons; slots 10-15 progress and error messages of the MIDI import (slot 15 takes the file format in place of %s); slot 16 no track ticked; slots 17-19 what became of notes that were not placed as the file had them (#1 the count); slot 20 a file too large; slots 21-22 the two ways to import; slots 23-25 the three steps; slots 26-27 the grid labels; slots 28-29 the options; slots 30-33 the grid values; slot 34 the track list label; slot 35 the notes imported (#1 of #2)
DLG_IMPM_000
"Importation MIDI"
"Ouvrir un autre fichier..."
"Tout cocher"
"Tout décocher"
"Écouter les pistes cochées"
"Arrêter"
"Importer !"
"Réduire la fenêtre"
"Agrandir la fenêtre"
"Recherche des pistes..."
"Non précisé"
"Lecture de la piste"
"Création de la partition..."
"Optimisation du placement des doigts..."
"Les fichiers MIDI au format %s ne peuvent pas être importés : seuls les formats 0 et 1 sont pris en charge."
"Cochez au moins une piste à importer."
"#1 note(s) abandonnée(s) : plus de notes simultanées que de cordes pour les jouer."
"#1 note(s) transposée(s) d'une ou plusieurs octaves pour tenir sur l'instrument."
"#1 note(s) laissée(s) de côté : la partition ne peut pas contenir plus de mesures ou de temps."
"Ce fichier MIDI contient trop d'événements pour être importé."
"Importation rapide"
"Pas à pas"
"1. Titre, tempo et chiffrages"
"2. Ajouter une piste"
"3. Importer les pistes cochées sur la piste courante"
"Arrondir les positions à la :"
"Arrondir les durées à la :"
"Transposer à l'octave inférieure"
"Utiliser 2 canaux par piste"
"Blanche"
"Noire"
"Croche"
"Double croche"
"Pistes du fichier MIDI :"
"#1 notes importées sur #2."

// DLG_INSTR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_INSTR_000
"Choix de l'instrument"

// DLG_MIX_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_MIX_000
"Changement de table de mixage"

// DLG_PASTE_000 : slot 1 window caption; slots 2-3 the question for a clipboard of one track and of several (#1 the number of bars); 4 the count; 5-7 the three placements; slots 8-10 refused paste messages
DLG_PASTE_000
"Coller"
"Coller #1 mesure(s) d'une piste ?"
"Coller #1 mesure(s) de plusieurs pistes ?"
"Nombre de collages"
"Placer le presse-papiers sur la sélection"
"Insérer le presse-papiers avant la sélection"
"Ajouter le presse-papiers à la fin de la partition"
"Des mesures copiées depuis une piste de percussions ne peuvent pas être collées dans une piste d'instrument."
"Des mesures copiées depuis une piste d'instrument ne peuvent pas être collées dans une piste de percussions."
"Collage impossible : les pistes n'ont pas le même nombre de cordes."

// DLG_PREF_000 : preferences; slot 1 window caption; slots 2-4 the page tabs; slots 5-36 and 38 the general page (groups, boxes, the sound font); slot 37 the status line when values of the settings file were outside their range (%s the keys)
DLG_PREF_000
"Préférences"
"Général"
"Affichage"
"Impression"
"Reconnaissance d'accords"
"Toujours ajouter la basse au nom de l'accord"
"Métronome"
"Son différent sur le premier temps"
"Volume"
"Lecture"
"Jouer les effets"
"Jouer les reprises"
"Musique de démarrage"
"Jingle de Tablomatic"
"Fichier wave :"
"Rien"
"Export (MIDI)"
"Exporter les effets"
"Exporter les reprises"
"Utiliser RMTF"
"Défilement pendant la lecture"
"Portée par portée"
"Écran par écran"
"Position de lecture"
"Rectangle autour du temps"
"Triangle au-dessus du temps"
"Notes en couleur"
"Sauvegarde automatique toutes les"
"modifications"
"Désactiver Annuler/Rétablir (ordinateurs lents)"
"Par défaut"
"Fichiers wave"
"Synthétiseur intégré"
"Banque de sons (SoundFont) :"
"Polyphonie (voix) :"
"Banques de sons"
"Valeurs hors limites ramenées dans leur plage : %s"
"Saisie"

// DLG_PROP_000 : track properties; slot 1 window caption; slots 2-8 labels (name, colour, strings, tuning, capo, frets, twelve strings); slots 9-12 hints of the listen buttons and of the buttons that step every string; slot 13 the question asked when the tuning changed on a track with notes; slots 14-15 hints of a string's step buttons; slot 16 label of the row that acts on every string; slot 25 string count locked message; slot 26 tuning library write failure (%s the file); slot 27 refused tuning name; slot 28 more tunings for one string count than the list shows (%s the file, #2 the number kept)
DLG_PROP_000
"Propriétés de la piste"
"&Nom de la piste"
"Co&uleur"
"Cor&des"
"Acco&rdage"
"&Capodastre"
"Nb de &frettes"
"&12 cordes"
"Écouter cette corde"
"Écouter toutes les cordes"
"Monter toutes les cordes d'un demi-ton"
"Descendre toutes les cordes d'un demi-ton"
"Les cordes de cette piste ont changé. Garder la hauteur des notes (Oui) ou garder leurs frettes (Non) ?"
"Monter d'un demi-ton"
"Descendre d'un demi-ton"
"Toutes"
-
-
-
-
-
-
-
-
"Le nombre de cordes de cette piste ne peut pas être modifié."
"La bibliothèque d'accordages %s ne peut pas être écrite : la modification n'est pas conservée."
"Un nom d'accordage compte au plus 50 caractères, sans = ni retour à la ligne, et ne commence pas par [, ; ou #."
"La bibliothèque d'accordages %s contient plus d'accordages pour ce nombre de cordes que la liste ne peut en montrer : seuls les #2 premiers sont affichés."

// DLG_PRT_000 : slot 1 window caption; slot 2 all pages; slot 3 page range; slot 4 printer setup button; slot 5 the printer's label; slot 6 the printer when the pages go to a PDF file; slot 7 the page range's "to"
DLG_PRT_000
"Imprimer"
"&Tout"
"&Pages :"
"&Configurer..."
"Imprimante :"
"Imprimer dans un fichier (PDF)"
"à"

// DLG_PRW_000 : slot 1 window caption; slots 2-9 the buttons and the context menu (print, preferences, previous page, next page, zoom in, zoom out, page width, full page); slot 10 the page label (#1 the page, #2 the page count)
DLG_PRW_000
"Aperçu avant impression"
"&Imprimer"
"P&réf."
"Page précédente"
"Page suivante"
"Zoom avant"
"Zoom arrière"
"Largeur de page"
"Page entière"
"Page #1 sur #2"

// DLG_REPE_000 : slot 1 window caption; slot 2 the count label
DLG_REPE_000
"Fin de reprise"
"&Nombre de reprises"

// DLG_TIMES_000 : slot 1 window caption; slot 2 the until-the-end choice
DLG_TIMES_000
"Indication de mesure"
"Jusqu'à la fin"

// DLG_TXT_000 : slot 1 window caption; slot 2 the text label
DLG_TXT_000
"Texte"
"Texte :"

// FILES_000 : slots 1-10 file messages (#1 is the file name); slots 11-14 file type names of the open and save filters; slots 15-18 captions of the import and export windows; slot 19 a file too large for memory; slots 20-21 the status-bar note after opening a song some of whose values were brought into their ranges (#1 how many; slot 21 for one); slots 22-25 why a file could not be written or read (#1 the file): read-only, disk full, a loop of symbolic links, not a file; slot 26 the automatic backup failed (status bar, #1 the file); slot 27 repeats that unroll past the play order's limit (%s the number of measures)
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
"#1 valeurs hors limites ont été corrigées"
"1 valeur hors limites a été corrigée"
"Vous ne pouvez pas modifier #1 : le fichier ou son dossier est en lecture seule. Utilisez Enregistrer sous pour enregistrer le morceau sous un autre nom."
"Le disque est plein : #1 n'a pas pu être écrit. Le fichier sur le disque n'a pas changé."
"#1 est un lien symbolique qui renvoie à lui-même : rien n'a été écrit."
"#1 n'est pas un fichier (c'est un dossier ou un périphérique) et ne peut pas servir de morceau."
"La sauvegarde automatique n'a pas pu être écrite dans #1."
"Les reprises de ce morceau se déroulent sur plus de %s mesures : il est joué jusque-là."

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

// MN400_000 : the main window's commands, two slots each in the order of the program's command table: caption (the command's name follows as a label), then hint
MN400_000
"Ronde"  Duree_Accord_Ronde
"Durée du temps (+/-)"
"Blanche"  Duree_Accord_Blanche
"Durée du temps (+/-)"
"Noire"  Duree_Accord_Noire
"Durée du temps (+/-)"
"Croche"  Duree_Accord_Croche
"Durée du temps (+/-)"
"Double croche"  Duree_Accord_DCroche
"Durée du temps (+/-)"
"Triple croche"  Duree_Accord_TCroche
"Durée du temps (+/-)"
"Quadruple croche"  Duree_Accord_QCroche
"Durée du temps (+/-)"
"Pointée"  Duree_Accord_Pointe
"Temps pointé (*)"
"Ronde"  Duree_Note_Ronde
"Durée de la note (Ctrl+'+/-')"
"-3-"  Duree_Accord_Triolet_3
"Temps en n-olet (/)"
"-5-"  Duree_Accord_Triolet_5
"Temps en n-olet (/)"
"-6-"  Duree_Accord_Triolet_6
"Temps en n-olet (/)"
"-7-"  Duree_Accord_Triolet_7
"Temps en n-olet (/)"
"-9-"  Duree_Accord_Triolet_9
"Temps en n-olet (/)"
"-10-"  Duree_Accord_Triolet_10
"Temps en n-olet (/)"
"-11-"  Duree_Accord_Triolet_11
"Temps en n-olet (/)"
"-12-"  Duree_Accord_Triolet_12
"Temps en n-olet (/)"
"Blanche"  Duree_Note_Blanche
"Durée de la note (Ctrl+'+/-')"
"Noire"  Duree_Note_Noire
"Durée de la note (Ctrl+'+/-')"
"Croche"  Duree_Note_Croche
"Durée de la note (Ctrl+'+/-')"
"Double croche"  Duree_Note_DCroche
"Durée de la note (Ctrl+'+/-')"
"Triple croche"  Duree_Note_TCroche
"Durée de la note (Ctrl+'+/-')"
"Quadruple croche"  Duree_Note_QCroche
"Durée de la note (Ctrl+'+/-')"
"-13-"  Duree_Accord_Triolet_13
"Temps en n-olet (/)"
"Pointée"  Duree_Note_Pointe
"Note pointée (Ctrl+*)"
"N-olet"  Duree_Note_XTuplet
"Note en n-olet (Ctrl+/)"
"Lier la note"  Duree_Note_Liee
"Lier la note"
"Silence"  Duree_Accord_Silence
"Silence"
"&Nouveau..."  Fichier_Nouveau
"Nouveau"
"&Ouvrir..."  Fichier_Ouvrir
"Ouvrir"
"&Enregistrer"  Fichier_Enregistrer
"Enregistrer"
"Enregistrer &sous..."  Fichier_EnregistrerSous
"Enregistrer sous"
"&Informations..."  Fichier_Proprietes
"Informations sur le morceau"
"&MIDI..."  Fichier_Import_MIDI
"MIDI"
"Tablature &ASCII..."  Fichier_Import_ASCII
"Tablature ASCII"
"&MIDI..."  Fichier_Export_MIDI
"MIDI"
"Format Tablomatic 3.0..."  Fichier_Export_TX220
"Format Tablomatic 3.0"
"Tablature &ASCII..."  Fichier_Export_ASCII
"Tablature ASCII"
"&Configuration de l'impression..."  Fichier_Imp_Config
"Configuration de l'impression"
"&Aperçu avant impression..."  Fichier_Imp_Apercu
"Aperçu avant impression"
"Im&primer..."  Fichier_Imprimer
"Imprimer"
"&Quitter"  Fichier_Quitter
"Quitter"
"Préférences..."  Options_Preferences
"Préférences"
"E&xplorateur..."  Fichier_Parcourir
"Explorateur de morceaux"
"Rechercher sur le Web..."  Fichier_SearchOnTheWeb
"Rechercher sur le Web"
"Fichier WAVE..."  Fichier_Export_WAVE
"Fichier WAVE"
"Fichier image..."  Fichier_Export_BMP
"Fichier image"
"Configuration MIDI..."  Options_MIDISetup
"Configuration MIDI"
"Contrôle du volume..."  Options_ControlVolume
"Contrôle du volume"
"English"  Options_LangueAide_US
"English"
"Français"  Options_LangueAide_FR
"Français"
"Deutsch"  Options_LangueAide_DE
"Deutsch"
"Index"  Aide_Index
"Index"
"Rechercher les mises à jour"  Aide_TXOnline
"Rechercher les mises à jour"
"À propos de Tablomatic..."  Aide_APropos
"À propos de Tablomatic"
"x 0.50"  Tempo_Coef
"Vitesse de lecture"
"&Jouer depuis la position actuelle"  Lecture_JouerPosEC
"Jouer depuis la position actuelle (Barre d'espace)"
"Jouer depuis le &début"  Lecture_JouerDebut
"Jouer depuis le début (Barre d'espace)"
"Jouer la &mesure actuelle"  Lecture_JouerMesureEC
"Jouer la mesure actuelle (Barre d'espace)"
"&Arrêter"  Lecture_Stop
"Arrêter (Barre d'espace)"
"Aller au début"  Lecture_Debut
"Aller au début"
"Aller à la fin"  Lecture_Fin
"Aller à la fin"
"Reculer d'un pas"  Lecture_PasAPas_Ar
"Reculer d'un pas"
"Avancer d'un pas"  Lecture_PasAPas_Av
"Avancer d'un pas"
"Retour rapide"  Lecture_RetourRapide
"Retour rapide"
"Avance rapide"  Lecture_AvanceRapide
"Avance rapide"
"En &boucle"  Lecture_EnBoucle
"En boucle"
"Mé&tronome"  Lecture_Metronome
"Métronome"
"Décompte"  Lecture_CountDown
"Décompte"
"Jouer pendant la saisie"  Lecture_JouerPendantSaisie
"Jouer pendant la saisie"
"x 0.25"  Tempo_Coef025
"x 0.25"
"x 0.50"  Tempo_Coef050
"x 0.50"
"x 0.75"  Tempo_Coef075
"x 0.75"
"x 1.25"  Tempo_Coef125
"x 1.25"
"x 1.50"  Tempo_Coef150
"x 1.50"
"x 1.75"  Tempo_Coef175
"x 1.75"
"x 2.00"  Tempo_Coef200
"x 2.00"
"120"  Tempo_Tempo
"Tempo"
"Vue &multipiste"  Affichage_Vue_Multipiste
"Vue multipiste"
"Défilement &vertical"  Affichage_Scrolling_Vertical
"Défilement vertical"
"Défilement &horizontal"  Affichage_Scrolling_Horizontal
"Défilement horizontal"
"Espacement régulier dans la mesure éditée"  Affichage_Esp_Regulier
"Espacement régulier dans la mesure éditée"
"Toujours des proportions strictes"  Affichage_Proportions_Strictes
"Toujours des proportions strictes"
"Permuter la vue"  Affichage_PermuterVue
"Permuter la vue"
"Afficher les nuances"  Affichage_MontrerDynamique
"Afficher les nuances"
"Afficher « Laisser vibrer »"  Affichage_MontrerLetRing
"Afficher « Laisser vibrer »"
"Notation standard"  Affichage_StandardNotation
"Notation standard"
"Réinitialiser la position des menus && barres d'outils"  Affichage_ResetToolBars
"Réinitialiser la position des menus & barres d'outils"
"Personnaliser les barres d'outils..."  Affichage_CustomizeToolBars
"Personnaliser les barres d'outils"
"Manche"  Affichage_ToolBar_FretBoard
"Manche"
"Clavier"  Affichage_ToolBar_KeyBoard
"Clavier"
"Standard"  Affichage_ToolBar_TBStandard
"Standard"
"Mesure"  Affichage_ToolBar_TBBar
"Mesure"
"Note"  Affichage_ToolBar_TBNote
"Note"
"Durée du temps"  Affichage_ToolBar_TBBeatDuration
"Durée du temps"
"Durée de la note"  Affichage_ToolBar_TBNoteDuration
"Durée de la note"
"Nuance"  Affichage_ToolBar_TBDynamic
"Nuance"
"Effets"  Affichage_ToolBar_TBEffects
"Effets"
"Repères"  Affichage_ToolBar_TBMarkers
"Repères"
"Lecture"  Affichage_ToolBar_TBPlay
"Lecture"
"Affichage"  Affichage_ToolBar_TBView
"Affichage"
"Sélecteur de piste"  Affichage_ToolBar_TBTrackselector
"Sélecteur de piste"
"Tout afficher"  Affichage_ToolBar_All
"Tout afficher"
"Tout masquer"  Affichage_ToolBar_None
"Tout masquer"
"Positions par défaut"  Affichage_ToolBar_DefaultPosition
"Positions par défaut"
"Anciennes icônes des barres d'outils"  Affichage_TX3Buttons
"Anciennes icônes des barres d'outils"
"Style plat"  Affichage_XPStyle
"Style plat"
"&Annuler"  Edition_Annuler
"Annuler"
"&Rétablir"  Edition_Retablir
"Rétablir"
"Co&uper"  Edition_Couper
"Couper"
"&Copier"  Edition_Copier
"Copier"
"C&oller"  Edition_Coller
"Coller"
"Changement de table de mixage..."  Edition_Inserer_MixTableChange
"Insérer un changement de table de mixage"
"Propriétés..."  Track_Properties
"Propriétés de la piste"
"Ajouter..."  Track_Insert
"Nouvelle piste"
"Insérer"  Bar_Insert
"Insérer"
"Effacer..."  Bar_Clear
"Effacer"
"Supprimer"  Track_Remove
"Supprimer"
"Première"  Track_First
"Première"
"Précédente"  Track_Previous
"Précédente"
"Suivante"  Track_Next
"Suivante"
"Dernière"  Track_Last
"Dernière"
"<"  Track_GoToP
"Piste précédente"
"1"  Track_GoTo1
"Piste 1"
"2"  Track_GoTo2
"Piste 2"
"3"  Track_GoTo3
"Piste 3"
"4"  Track_GoTo4
"Piste 4"
"5"  Track_GoTo5
"Piste 5"
"6"  Track_GoTo6
"Piste 6"
"7"  Track_GoTo7
"Piste 7"
"8"  Track_GoTo8
"Piste 8"
">"  Track_GoToN
"Piste suivante"
"Insérer..."  Marker_Ajouter
"Insérer un repère"
"Liste..."  Marker_Liste
"Liste des repères"
"Précédent"  Marker_AllerPrec
"Aller au repère précédent"
"Suivant"  Marker_AllerSuiv
"Aller au repère suivant"
"Aller au repère"  Marker_AllerMarker
"Aller au repère"
"forte fortissimo"  Dynamic_fff
"forte fortissimo"
"fortissimo"  Dynamic_ff
"fortissimo"
"forte"  Dynamic_f
"forte"
"mezzo forte"  Dynamic_mf
"mezzo forte"
"mezzo piano"  Dynamic_mp
"mezzo piano"
"piano"  Dynamic_p
"piano"
"pianissimo"  Dynamic_pp
"pianissimo"
"Vibrato large"  EffetAccord_WideVibrato
"Vibrato large"
"Type de tiré (bend)..."  EffetNote_BendType
"Effets de tiré (bend)"
"Hammer-on / Pull-off"  EffetNote_HOPO
"Hammer-on / Pull-off"
"Glissé avec attaque"  EffetNote_ShiftSlide
"Glissé avec attaque"
"Glissé lié"  EffetNote_LegatoSlide
"Glissé lié"
"Glissé de sortie vers le bas"  EffetNote_SlideOutDown
"Glissé de sortie vers le bas"
"Glissé de sortie vers le haut"  EffetNote_SlideOutUp
"Glissé de sortie vers le haut"
"Glissé d'entrée par le bas"  EffetNote_SlideIntoBelow
"Glissé d'entrée par le bas"
"Glissé d'entrée par le haut"  EffetNote_SlideIntoAbove
"Glissé d'entrée par le haut"
"Note fantôme"  EffetNote_Sugeree
"Note fantôme"
"Note accentuée"  EffetNote_Accentued
"Note accentuée"
"Note étouffée"  EffetNote_DeadNote
"Note étouffée"
"Vibrato"  EffetNote_Vibrato
"Vibrato"
"Note d'agrément..."  EffetNote_Appogiature
"Note d'agrément"
"piano pianissimo"  Dynamic_ppp
"piano pianissimo"
"Balayage vers le bas..."  EffetAccord_BrushUp
"Balayage vers le bas"
"Balayage vers le haut..."  EffetAccord_BrushDown
"Balayage vers le haut"
"Tapping"  EffetAccord_Tapping
"Tapping"
"Slap"  EffetAccord_Slap
"Slap"
"Pop"  EffetAccord_Pop
"Pop"
"Harmonique naturelle"  EffetAccord_HarmN
"Harmonique naturelle"
"Harmonique artificielle"  EffetAccord_HarmA
"Harmonique artificielle"
"Laisser vibrer"  EffetNote_LetRing
"Laisser vibrer"
"Texte..."  Accord_Texte
"Texte"
"Accord..."  Accord_Diagramme
"Accord"
"Palm mute"  EffetNote_PM
"Palm mute"
"Fondu d'entrée"  EffetAccord_FadeIn
"Fondu d'entrée"
"Nuance sur tout le temps"  Dynamic_Accord
"Nuance sur tout le temps"
"Définir comme nuance par défaut"  Dynamic_SetDefault
"Définir comme nuance par défaut"
"Coup de médiator vers le haut"  EffetAccord_PickStroke_Up
"Coup de médiator vers le haut"
"Coup de médiator vers le bas"  EffetAccord_PickStroke_Down
"Coup de médiator vers le bas"
"T"  DoigteMG0
"Doigté main gauche"
"1"  DoigteMG1
"Doigté main gauche"
"2"  DoigteMG2
"Doigté main gauche"
"3"  DoigteMG3
"Doigté main gauche"
"4"  DoigteMG4
"Doigté main gauche"
"T"  DoigteMD0
"Doigté main droite"
"I"  DoigteMD1
"Doigté main droite"
"M"  DoigteMD2
"Doigté main droite"
"A"  DoigteMD3
"Doigté main droite"
"O"  DoigteMD4
"Doigté main droite"
"Staccato"  EffetNote_Staccato
"Staccato"
"Levier de vibrato..."  EffetAccord_TremoloBar
"Levier de vibrato"
"Trille..."  EffetNote_Trill
"Trille"
"Harmonique naturelle"  Effet_Note_Harmonic_Nat
"Harmonique naturelle"
"Harmonique artificielle (+5)"  Effet_Note_Harmonic_Art5
"Harmonique artificielle (+5)"
"Harmonique artificielle (+7)"  Effet_Note_Harmonic_Art7
"Harmonique artificielle (+7)"
"Harmonique artificielle (+12)"  Effet_Note_Harmonic_Art12
"Harmonique artificielle (+12)"
"Harmonique tapée"  Effet_Note_Harmonic_Tap
"Harmonique tapée"
"Harmonique pincée"  Effet_Note_Harmonic_Pitch
"Harmonique pincée"
"Semi-harmonique"  Effet_Note_Harmonic_Semi
"Semi-harmonique"
"Croche"  EffetNote_TremoloP1
"Trémolo"
"Double croche"  EffetNote_TremoloP2
"Trémolo"
"Triple croche"  EffetNote_TremoloP3
"Trémolo"
"Vérifier la durée des mesures"  Tools_CheckBarDuration
"Vérifier la durée des mesures"
"Sélecteur de laisser sonner..."  Tools_AssistantLetRing
"Sélecteur de laisser sonner"
"Sélecteur d'étouffements (palm mute)..."  Tools_AssistantPalmMute
"Sélecteur d'étouffements (palm mute)"
"Sélecteur de nuances..."  Tools_AssistantDynamic
"Sélecteur de nuances"
"Transposer..."  Tools_Transposer
"Transposer"
"Redécouper les temps en mesures"  Tools_Redecouper
"Redécouper les temps en mesures"
"Compléter ou raccourcir les mesures"  Tools_CompleterReduire
"Compléter ou raccourcir les mesures"
"Placement automatique des doigts..."  Tools_PlacementAuto
"Placement automatique des doigts"
"Assistant percussions"  Tools_PercussionAssistant
"Assistant percussions"
"Entraînement progressif..."  Tools_SpeedTrainer
"Entraînement progressif"
"Accordeur numérique..."  Tools_GuitarTuner
"Accordeur de guitare numérique"
"Gammes..."  Tools_Scales
"Gammes"
"Armure..."  Mesure_KeySignature
"Armure"
"Indication de mesure..."  Mesure_Signature
"Indication de mesure"
"Début de reprise"  Mesure_RenvDeb
"Début de reprise"
"Fins alternatives..."  Mesure_Repet
"Fins alternatives"
"Fin de reprise..."  Mesure_RenvFin
"Fin de reprise"
"Double barre"  Mesure_DoubleBarre
"Double barre"
"Première"  Bar_First
"Première mesure"
"Précédente"  Bar_Previous
"Mesure précédente"
"Aller à..."  Bar_GoTo
"Aller à"
"Suivante"  Bar_Next
"Mesure suivante"
"Dernière"  Bar_Last
"Dernière mesure"
"Insérer un temps"  Beat_Insert
"Insérer un temps"
"Supprimer le temps"  Beat_Delete
"Supprimer le temps"
"Copier le temps jusqu'à la fin"  Beat_CopyBeatToTheEnd
"Copier le temps jusqu'à la fin"
"Lier le temps"  Beat_Link
"Lier le temps"
"Déplacer la note d'une corde vers le haut"  Note_MoveUp
"Déplacer la note d'une corde vers le haut"
"Déplacer la note d'une corde vers le bas"  Note_MoveDown
"Déplacer la note d'une corde vers le bas"
"Monter d'un demi-ton"  Note_NSUp
"Monter d'un demi-ton"
"Descendre d'un demi-ton"  Note_NSDown
"Descendre d'un demi-ton"
"MusicXML..."  Fichier_Export_MusicXML
"MusicXML"
"&PDF..."  Fichier_Export_PDF
"PDF"

// MN_000 : slots 1-11 titles of the main menus: File, Bar, Track, Note, Effects, Markers, Tools, Sound, View, Options, Help; slots 12-28 titles of submenus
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
"Importer"
"Exporter"
"Durée du temps"
"Durée de la note"
"Doigté main gauche"
"Doigté main droite"
"Harmonique"
"Glissé"
"Trémolo"
"Aller à"
"Jouer depuis le repère"
"Menus && barres d'outils"
"Langue"
"Langue de l'aide"
"Fichiers &récents"
"Nuances"
"Vitesse"

// DLG400_HELP_000 : user manual and volume control; slot 1 manual window caption; slot 2 manual missing; slot 3 volume control missing
DLG400_HELP_000
"Manuel de Tablomatic"
"Le manuel n'est pas installé."
"Le contrôle du volume « pavucontrol » n'est pas installé. Installez le paquet pavucontrol pour régler les volumes de la carte son."
