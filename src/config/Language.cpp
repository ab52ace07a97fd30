/*
 * Loads a language patch, a text file of identifier lines each followed by numbered slot lines,
 * and turns chosen slots into a key-to-text table that Translate searches. ChargerFichier decodes
 * and splits the file, ChargerLignes stores the lines, and LoadMessages rebuilds the table from
 * kMessages; LoadMainWindowMessages adds one more entry afterwards. One shared instance, reached
 * through langue(), backs the free Translate. ListeLangues and ChargerPatchConnu scan a folder of
 * .txl files and load only names that scan found, and the Remplacer overloads fill marks in
 * translated texts.
 */
#include "config/Language.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "files/AtomicFile.h"
#include "model/Text.h"

namespace tablo {

namespace {

namespace fs = std::filesystem;

// Where each message of the table stands in the patch, in the order it is loaded.
struct SlotMessage {
    // The identifier line that heads the block; slot lines are counted from it.
    std::string_view bloc;
    // Offset below the identifier line, from 1.
    int slot;
    // Key under which the slot's text is stored in MessageTable and later asked of Translate.
    std::string_view cle;
};

// LoadMessages walks this table in order and stores one entry for each slot that holds a quoted
// text; ClesMessages lists the same keys in the same order.
constexpr SlotMessage kMessages[] = {
    {"DLG_000", 8, "Dlg-Information"},
    {"DLG_000", 9, "Dlg-Confirmation"},
    {"DLG_000", 10, "Dlg-Avertissement"},
    {"DLG_000", 11, "Dlg-Attention"},
    {"DLG_000", 12, "Dlg-Erreur"},
    {"DLG_000", 13, "Dlg-SaisieIncorrecte"},
    {"GENE_000", 7, "Gene-Piste"},
    {"GENE_000", 8, "Gene-Percussions"},
    {"GENE_000", 9, "Gene-MesureComplete"},
    {"GENE_000", 10, "Gene-MesureIncomplete"},
    {"GENE_000", 11, "Gene-MesureDepassee"},
    {"GENE300_000", 1, "Gene-MaxPistes"},
    {"GENE300_000", 2, "Gene-ConfSupPiste"},
    {"GENE300_000", 4, "Gene-AucunPort"},
    {"GENE300_000", 5, "Gene-FermerAutreLogMIDI1"},
    {"GENE300_000", 6, "Gene-FermerAutreLogMIDI2"},
    {"GENE300_000", 7, "Gene-AucunPatch"},
    {"GENE300_000", 8, "Gene-FichierPatchNonTrouve"},
    {"GENE300_000", 9, "Gene-JouerDepuis"},
    {"GENE300_000", 10, "Gene-AllerA"},
    {"GENE300_000", 11, "Gene-DrumKit"},
    {"GENE300_000", 12, "Gene-PisteBattUniquement"},
    {"GENE300_000", 13, "Gene-LieAvec"},
    {"GENE300_000", 14, "Gene-RéservéPar"},
    {"GENE300_000", 15, "Gene-Libre"},
    {"GENE400_000", 1, "Gene-PressePapiersNonEcrit"},
    {"GENE400_000", 2, "Gene-MaxMesures"},
    {"GENE400_000", 3, "Fichier-Tablomatic300"},
    {"GENE400_000", 4, "Gene-NotWellCloseda"},
    {"GENE400_000", 5, "Gene-NotWellClosedb"},
    {"GENE400_000", 6, "Gene-AutreInstance"},
    {"GENE400_000", 7, "Gene-ResetToolBars"},
    {"GENE400_000", 8, "Gene-ExportWAVEGo"},
    {"GENE400_000", 9, "Gene-ExportBMPVertical"},
    {"GENE400_000", 10, "Gene-AucunSon"},
    {"GENE400_000", 11, "Gene-EmptyClipboard"},
    {"GENE400_000", 12, "Gene-ClipboardNotCompatible"},
    {"GENE400_000", 13, "Gene-WAVEExportOK"},
    {"GENE400_000", 14, "Gene-CreateDir"},
    {"GENE400_000", 15, "Gene-GarderMesureVisible"},
    {"GENE400_000", 16, "Gene-FontTX"},
    {"DLG_PROP_000", 25, "Prop-PeutPasChangerDeNbDeCordes"},
    {"DLG_PROP_000", 26, "Prop-BibliothequeNonEcrite"},
    {"DLG_PROP_000", 27, "Prop-NomAccordageIncorrect"},
    {"DLG_PROP_000", 28, "Prop-BibliothequeTronquee"},
    {"DLG_IMPM_000", 10, "MidiImp-RecherchePiste"},
    {"DLG_IMPM_000", 11, "MidiImp-NonPrecise"},
    {"DLG_IMPM_000", 12, "MidiImp-LecturePiste"},
    {"DLG_IMPM_000", 13, "MidiImp-CreationPartition"},
    {"DLG_IMPM_000", 14, "MidiImp-OptimisationPlacementDoigts"},
    {"DLG_IMPM_000", 15, "MidiImp-FormatMIDINonReconnu"},
    {"DLG_IMPM_000", 16, "MidiImp-AucunePiste"},
    {"DLG_IMPM_000", 17, "MidiImp-NotesEcartees"},
    {"DLG_IMPM_000", 18, "MidiImp-NotesOctave"},
    {"DLG_IMPM_000", 19, "MidiImp-NotesHorsLimites"},
    {"DLG_IMPM_000", 20, "MidiImp-FichierTropGrand"},
    {"DLG_IMPM_000", 35, "MidiImp-NotesImportees"},
    {"DLG_EXPM_000", 1, "MidiExp-ExportationMIDI"},
    {"DLG_EXPM_000", 2, "MidiExp-EcritureFichierImpossibleEnregAb"},
    {"DLG_IMPA_000", 2, "ASCIIImp-AccesFicImpossibleImportationAb"},
    {"DLG_EXPA_000", 7, "ASCIIExp-EcritureFichierImpossibleExportAb"},
    {"DLG300_IMPA_000", 2, "ASCIIImp-BlocMauvaisNbLignes"},
    {"DLG300_IMPA_000", 3, "ASCIIImp-AucuneTablature"},
    {"DLG300_IMPA_000", 4, "ASCIIImp-NbCordes"},
    {"DLG_ASS_LR_000", 9, "AssLR-AucuneCordeSelectionnee"},
    {"DLG_ASS_CD_000", 1, "AssCD-VerificationTerminee"},
    {"DLG_ASS_CD_000", 2, "AssCD-DureeInvalide"},
    {"DLG_ASS_CR_000", 2, "AssCR-ChansonCoupee"},
    {"DLG_PASTE_000", 8, "Paste-ImpossibleCollerDepuisPercussions"},
    {"DLG_PASTE_000", 9, "Paste-ImpossibleCollerVersPercussions"},
    {"DLG_PASTE_000", 10, "Paste-CollageImpNbCordesDiff"},
    {"DLG_CHORD_000", 19, "Accord-Perso"},
    {"DLG_CHORD_000", 20, "Accord-DonnerUnNom"},
    {"DLG_CHORD_000", 21, "Accord-SelectionnerSuppr"},
    {"DLG_CHORD_000", 22, "Accord-ConfirmerSuppr"},
    {"DLG_CHORD_000", 23, "Accord-SelectionnerRempl"},
    {"DLG_CHORD_000", 24, "Accord-SelectionnerDepl"},
    {"DLG_CHORD_000", 38, "Accord-ListePleine"},
    {"FILES_000", 1, "Fichier-EnregistrerModif"},
    {"FILES_000", 2, "Fichier-Introuvable"},
    {"FILES_000", 3, "Fichier-ExisteDeja"},
    {"FILES_000", 4, "Fichier-Remplacer"},
    {"FILES_000", 5, "Fichier-SansNom"},
    {"FILES_000", 6, "Fichier-AccesImpossible"},
    {"FILES_000", 7, "Fichier-Incorrect"},
    {"FILES_000", 8, "Fichier-VersionAncienne"},
    {"FILES_000", 9, "Fichier-ErreurMIDI"},
    {"FILES_000", 10, "Fichier-MIDINonReconnu"},
    {"FILES_000", 11, "Fichier-Tablomatic"},
    {"FILES_000", 12, "Fichier-MIDI"},
    {"FILES_000", 13, "Fichier-ASCII"},
    {"FILES_000", 14, "Fichier-TousLesFichiers"},
    {"FILES_000", 15, "Fichier-ImportMIDI"},
    {"FILES_000", 16, "Fichier-ExportMIDI"},
    {"FILES_000", 17, "Fichier-ImportASCII"},
    {"FILES_000", 18, "Fichier-ExportASCII"},
    {"FILES_000", 19, "Fichier-MemoireInsuffisante"},
    {"FILES_000", 20, "Fichier-ValeursCorrigees"},
    {"FILES_000", 21, "Fichier-ValeurCorrigee"},
    {"FILES_000", 22, "Fichier-LectureSeule"},
    {"FILES_000", 23, "Fichier-DisquePlein"},
    {"FILES_000", 24, "Fichier-LienEnBoucle"},
    {"FILES_000", 25, "Fichier-PasUnFichier"},
    {"FILES_000", 26, "Fichier-SauvegardeAutoEchec"},
    {"FILES_000", 27, "Fichier-OrdreCoupe"},
    {"DLG_DIFE_000", 2, "Repet-A"},
    {"DLG400_EXPBMP_000", 2, "Gene-BMPExportOK"},
    {"DLG300_TXONLINE_000", 1, "TXOnline"},
    {"DLG300_TXONLINE_000", 9, "Mess1TXOnline"},
    {"DLG300_TXONLINE_000", 10, "Mess2TXOnline"},
    {"DLG300_TXONLINE_000", 11, "Mess3TXOnline"},
    {"DLG300_TXONLINE_000", 12, "Mess4TXOnline"},
    {"DLG300_TXONLINE_000", 13, "Mess5TXOnline"},
    {"DLG_BROWSE_000", 25, "Browse-UniteKo"},
};

// Loaded with the main window's texts rather than with the table above.
constexpr SlotMessage kMessageSansMarqueur = {"MN300_000", 37, "Gene-NoMarker"};

// A patch line equal to this text, once its CR is dropped, turns on AutomaticShortcuts.
constexpr std::string_view kRaccourcisAutomatiques = "AUTOMATIC SHORTCUTS";

// Translated texts are capped, as the message box and captions expect a bounded text.
constexpr size_t kLongueurMaxTexte = 500;

// Removes one trailing CR only.
std::string_view SansCr(std::string_view ligne) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    return ligne;
}

// The text of a slot line: between the first double quote and the next, or the rest of the line
// when the closing quote is missing. A line with no quote at all carries no text: patches use
// such lines ("-") to keep the numbering of slots nobody reads, so they count as missing and the
// caller keeps its built-in text (or Translate reports the missing key) instead of showing a
// placeholder to the user.
bool TexteDeSlot(std::string_view ligne, std::string& texte) {
    // Example: x "Open" y gives Open; "Open with no closing quote gives Open; "" gives an empty
    // text that still counts as present.
    ligne = SansCr(ligne);
    const size_t debut = ligne.find('"');
    // On false the caller's text is left untouched.
    if (debut == std::string_view::npos) return false;
    const size_t fin = ligne.find('"', debut + 1);
    texte.assign(fin == std::string_view::npos ? ligne.substr(debut + 1) : ligne.substr(debut + 1, fin - debut - 1));
    return true;
}

// The index of the first line that is exactly the identifier.
std::optional<size_t> LigneDuBloc(const std::vector<std::string>& lignes, std::string_view bloc) {
    // The comparison is exact apart from a final CR, so leading or trailing blanks keep a line
    // from matching.
    for (size_t i = 0; i < lignes.size(); ++i)
        if (SansCr(lignes[i]) == bloc) return i;
    return std::nullopt;
}

// The first `max` characters of UTF-8 text, never cutting a character in two.
std::string TronquerUtf8(std::string_view texte, size_t max) {
    size_t caracteres = 0;
    for (size_t i = 0; i < texte.size(); ++i) {
        // A byte starts a character unless it has the 10xxxxxx continuation form.
        const bool debutDeCaractere = (static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80;
        // Cuts before the start of the first character past the limit: with max 2 and a, é (two
        // bytes), b, the count reaches 3 at b, so the result keeps a and é, three bytes.
        if (debutDeCaractere && ++caracteres > max) return std::string(texte.substr(0, i));
    }
    return std::string(texte);
}

// Empty lines in the middle are kept because slots are counted by line offset; a final LF adds no
// empty last line.
std::vector<std::string> DecouperLignes(std::string_view contenu) {
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut < contenu.size()) {
        size_t fin = contenu.find('\n', debut);
        if (fin == std::string_view::npos) fin = contenu.size();
        lignes.emplace_back(SansCr(contenu.substr(debut, fin - debut)));
        debut = fin + 1;
    }
    return lignes;
}

// The title is read whole when unquoted, so that a hand-written patch whose first line is just
// the language's name works as well as one that quotes it like every other slot.
std::string TitreDuPatch(const std::vector<std::string>& lignes) {
    // The title is the line right after the configuration identifier; without that identifier, or
    // with it on the last line, the title is empty.
    const auto marqueur = LigneDuBloc(lignes, kBlocConfiguration);
    if (!marqueur || *marqueur + 1 >= lignes.size()) return {};
    const std::string_view ligne = SansCr(lignes[*marqueur + 1]);
    std::string titre;
    if (TexteDeSlot(ligne, titre)) return titre;
    // An unquoted line is trimmed of spaces and tabs; a blank line gives an empty title.
    const size_t debut = ligne.find_first_not_of(" \t");
    if (debut == std::string_view::npos) return {};
    const size_t fin = ligne.find_last_not_of(" \t");
    return std::string(ligne.substr(debut, fin - debut + 1));
}

// Exact, case-sensitive comparison with the built-in names.
bool EstNomIntegre(const std::string& nom) {
    const auto& integres = LanguesIntegrees();
    return std::find(integres.begin(), integres.end(), nom) != integres.end();
}

// The whole file, or nothing when it cannot be read: only a regular file of a sensible size.
std::optional<std::string> LireOctets(const std::string& chemin) {
    std::vector<std::uint8_t> octets;
    if (!LireFichier(chemin, octets)) return std::nullopt;
    // The bytes are copied unchanged; decoding happens in ChargerFichier.
    return std::string(octets.begin(), octets.end());
}

}  // namespace

// Each line loses one trailing CR, so lines split elsewhere compare like those from
// DecouperLignes.
void cLangue::ChargerLignes(std::vector<std::string> lignes) {
    for (auto& ligne : lignes)
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    PatchLines = std::move(lignes);
    // The table is rebuilt from scratch and anything added earlier with AjouterMessage is dropped,
    // so LoadMainWindowMessages has to run after each load.
    LoadMessages();
}

bool cLangue::ChargerFichier(const std::string& chemin) {
    const auto contenu = LireOctets(chemin);
    // An unreadable file returns false before anything is touched, so the previous patch and table
    // stay in use.
    if (!contenu) return false;
    ChargerLignes(DecouperLignes(TexteFichierEnUtf8(*contenu)));
    return true;
}

void cLangue::LoadMessages() {
    // Any line anywhere in the patch can turn the flag on, and it is recomputed on each load.
    AutomaticShortcuts = std::any_of(PatchLines.begin(), PatchLines.end(),
                                     [](const std::string& l) { return SansCr(l) == kRaccourcisAutomatiques; });
    PatchTitle = TitreDuPatch(PatchLines);
    MessageTable.clear();
    std::string texte;
    // A slot that is missing, past the end of the file or without quotes adds no entry, so
    // Translate then reports the key as not found.
    for (const auto& m : kMessages)
        if (Slot(m.bloc, m.slot, texte)) MessageTable.push_back(std::string(m.cle) + "=" + texte);
}

void cLangue::LoadMainWindowMessages() {
    std::string texte;
    // Goes through AjouterMessage, so calling this twice replaces the entry instead of adding a
    // second one.
    if (Slot(kMessageSansMarqueur.bloc, kMessageSansMarqueur.slot, texte))
        AjouterMessage(kMessageSansMarqueur.cle, texte);
}

// A linear scan in table order returns the first entry whose text before the first '=' equals the
// key; the text after it may itself hold '='. Entries are stored whole and cut to
// kLongueurMaxTexte characters only here.
std::string cLangue::Translate(std::string_view cle) const {
    for (const auto& entree : MessageTable) {
        const std::string_view e = entree;
        const size_t egal = e.find('=');
        if (egal != std::string_view::npos && e.substr(0, egal) == cle)
            return TronquerUtf8(e.substr(egal + 1), kLongueurMaxTexte);
    }
    // MessageFichier compares against this marker to fall back on the key.
    return std::string(kTraductionIntrouvable);
}

bool cLangue::Slot(std::string_view bloc, int slot, std::string& texte) const {
    // Slot 0 would be the identifier line itself, and a negative slot cannot be added to the
    // index.
    if (slot < 1) return false;
    const auto debut = LigneDuBloc(PatchLines, bloc);
    if (!debut) return false;
    // Example: with the identifier at index 40, slot 8 reads index 48. Only the first identifier
    // line found is used.
    const size_t ligne = *debut + static_cast<size_t>(slot);
    if (ligne >= PatchLines.size()) return false;
    return TexteDeSlot(PatchLines[ligne], texte);
}

// Replaces the text of the first entry with the same key, otherwise appends, so this path never
// stores a key twice.
void cLangue::AjouterMessage(std::string_view cle, std::string_view texte) {
    std::string entree = std::string(cle) + "=" + std::string(texte);
    for (auto& e : MessageTable) {
        const size_t egal = e.find('=');
        if (egal != std::string::npos && std::string_view(e).substr(0, egal) == cle) {
            e = std::move(entree);
            return;
        }
    }
    MessageTable.push_back(std::move(entree));
}

cLangue& langue() {
    // One instance for the whole program, built on the first call; the free Translate and
    // ChargerPatchConnu both use it.
    static cLangue instance;
    return instance;
}

std::string Translate(std::string_view cle) { return langue().Translate(cle); }

// Puts the value at the first "%s" and at the first "#1", and later occurrences stay; "#1 in %s"
// with X gives "X in X".
std::string Remplacer(std::string_view texte, std::string_view valeur) {
    // Both marks are found in the text before anything is put in, so a value that itself holds
    // "%s" or "#1" is never replaced in turn.
    const size_t pourcent = texte.find("%s");
    const size_t diese = texte.find("#1");
    std::string resultat;
    // A capacity hint only, sized for two insertions.
    resultat.reserve(texte.size() + 2 * valeur.size());
    size_t i = 0;
    while (i < texte.size()) {
        // An absent mark has position npos, which i never reaches.
        if (i == pourcent || i == diese) {
            resultat += valeur;
            i += 2;
        } else {
            resultat += texte[i++];
        }
    }
    return resultat;
}

// Replaces only the first occurrence of the mark; an empty mark, or one not found, returns the
// text unchanged.
std::string Remplacer(std::string_view texte, std::string_view marque, std::string_view valeur) {
    const size_t pos = marque.empty() ? std::string_view::npos : texte.find(marque);
    if (pos == std::string_view::npos) return std::string(texte);
    std::string resultat(texte.substr(0, pos));
    resultat += valeur;
    resultat += texte.substr(pos + marque.size());
    return resultat;
}

const std::vector<std::string>& LanguesIntegrees() {
    // This fixed order becomes the leading order of ListeLangues.
    static const std::vector<std::string> noms = {"English", "Fran\u00e7ais", "Deutsch", "Espa\u00f1ol"};
    return noms;
}

std::vector<std::string> ListeLangues(const std::string& dossierTxl) {
    std::vector<std::string> trouves;
    bool unPatchAuMoins = false;
    std::error_code ec;
    // An error opening or advancing the iterator ends the scan quietly, keeping what was found so
    // far.
    for (fs::directory_iterator it(fs::path(dossierTxl), ec), fin; !ec && it != fin; it.increment(ec)) {
        // Only exact ".txl": PatchExiste looks the chosen name up with that extension.
        const std::string nom = it->path().filename().string();
        std::error_code ecType;
        // The extension check is case-sensitive, and entries whose type cannot be read are
        // skipped.
        if (!nom.ends_with(".txl") || !it->is_regular_file(ecType)) continue;
        // Set even for a file named only ".txl", whose empty name is then skipped.
        unPatchAuMoins = true;
        std::string langue = nom.substr(0, nom.size() - 4);
        // Built-in names are not collected here; they are added below in their fixed order, so
        // none is listed twice.
        if (!langue.empty() && !EstNomIntegre(langue)) trouves.push_back(std::move(langue));
    }
    // With no patch at all the list is empty, built-in names included.
    if (!unPatchAuMoins) return {};
    // Directory order is arbitrary; a sorted list keeps the chooser and the menu stable. A built-in
    // name without its patch is left out: offering it would lead to a language that cannot load.
    std::sort(trouves.begin(), trouves.end());
    std::vector<std::string> liste;
    for (const std::string& nom : LanguesIntegrees())
        if (PatchExiste(dossierTxl, nom)) liste.push_back(nom);
    liste.insert(liste.end(), trouves.begin(), trouves.end());
    return liste;
}

bool ChargerPatchConnu(const std::string& dossierTxl, const std::string& nom) {
    // The name comes from the settings file: it is used only when the scan of the folder found
    // it, so that it never becomes a path of its own ("../elsewhere/Patch").
    const std::vector<std::string> langues = ListeLangues(dossierTxl);
    // An empty name, or one the scan did not return, is refused before any path is built.
    if (nom.empty() || std::find(langues.begin(), langues.end(), nom) == langues.end()) return false;
    // Checked again just before loading; ChargerFichier still returns false if the read itself
    // fails.
    if (!PatchExiste(dossierTxl, nom)) return false;
    return langue().ChargerFichier((fs::path(dossierTxl) / (nom + ".txl")).string());
}

bool PatchExiste(const std::string& dossierTxl, const std::string& nom) {
    // An empty name would point at a file named only ".txl".
    if (nom.empty()) return false;
    std::error_code ec;
    // The error_code overload returns false on a filesystem error instead of throwing.
    return fs::is_regular_file(fs::path(dossierTxl) / (nom + ".txl"), ec);
}

const std::vector<std::string>& ClesMessages() {
    // Built once on the first call: the keys of kMessages in table order, then the main-window key
    // last.
    static const std::vector<std::string> cles = [] {
        std::vector<std::string> v;
        for (const auto& m : kMessages) v.emplace_back(m.cle);
        v.emplace_back(kMessageSansMarqueur.cle);
        return v;
    }();
    return cles;
}

const std::vector<std::string>& BlocsLus() {
    // Built once and kept for the program's life, with the configuration identifier first.
    static const std::vector<std::string> blocs = {
        std::string(kBlocConfiguration),
        "DLG300_ASS_DY_000", "DLG300_BEND_000", "DLG300_TXONLINE_000", "DLG300_GRACE_000",
        "DLG300_IMPA_000", "DLG300_IMPM_000", "DLG300_MARKERS_000", "DLG300_MIDISETUP_000",
        "DLG300_PREF_000", "DLG300_SCORE_INFO_000", "DLG300_TRACK_INFO_000", "DLG400_ASS_PERCU_000",
        "DLG400_ASS_PM_000", "DLG400_ASS_TR_000", "DLG400_BRUSH_000", "DLG400_CHORD_000",
        "DLG400_EXPBMP_000", "DLG400_EXPWAV_000", "DLG400_FRETBOARD_000", "DLG400_KEYBOARD_000",
        "DLG400_KEYSIGN_000", "DLG400_MIX_000", "DLG400_NEWTUNE_000", "DLG400_PREF_000",
        "DLG400_SCALES_000", "DLG400_SCORE_INFO_000", "DLG400_SEARCHONWEB_000", "DLG400_TRACK_INFO_000",
        "DLG400_TREMOLOBAR_000", "DLG400_TRILL_000", "DLG_000", "DLG_ASS_CD_000",
        "DLG_ASS_CR_000", "DLG_ASS_FG_000", "DLG_ASS_LR_000", "DLG_ASS_ST_000",
        "DLG_ASS_TR_000", "DLG_BROWSE_000", "DLG_BRUSH_000", "DLG_CHORD_000",
        "DLG_COPY_000", "DLG_CUT_000", "DLG_DIFE_000", "DLG_DYNA_000",
        "DLG_EXPA_000", "DLG_EXPM_000", "DLG_GRACE_000", "DLG_IMPA_000",
        "DLG_IMPM_000", "DLG_INSTR_000", "DLG_MIX_000", "DLG_PASTE_000",
        "DLG_PREF_000", "DLG_PROP_000", "DLG_PRT_000", "DLG_PRW_000",
        "DLG_REPE_000", "DLG_TIMES_000", "DLG_TXT_000", "FILES_000",
        "GENE300_000", "GENE400_000", "GENE_000", "MN300_000",
        "MN400_000", "MN_000",
        // Added with the mixer panel, the tempo dialog and the speed trainer.
        "DLG400_MIXER_000", "DLG400_TEMPO_000", "DLG400_SPEEDTRAINER_000",
    };
    return blocs;
}

}  // namespace tablo
