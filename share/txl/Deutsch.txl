// Tablomatic-Sprachdatei: Deutsch.
// Gespeichert als UTF-8. Ein Block beginnt mit einer Zeile, die nur seine Kennung enthält; die
// n-te Zeile darunter ist Platz n des Blocks, und sein Text steht zwischen den ersten beiden
// geraden Anführungszeichen. Eine Zeile aus einem einzelnen - hält den Platz eines Eintrags ohne
// Text frei. Kommentarzeilen wie diese stehen über jeder Kennung, nach dem letzten Platz des
// vorigen Blocks, und enthalten kein gerades Anführungszeichen. Texte enthalten %s oder #1, wo
// das Programm einen Wert einsetzt.
// AUTOMATIC SHORTCUTS bleibt aus: Die Beschriftungen tragen ihre eigenen &-Zugriffstasten.

// ### PATCH CONFIGURATION ### : slot 1 title of the patch; slots 2-17 names of the 16 General MIDI instrument families; slots 18-33 the program range of each family, first-last
### PATCH CONFIGURATION ###
"Deutsch"
"Klavier"
"Chromatische Perkussion"
"Orgel"
"Gitarre"
"Bass"
"Streicher"
"Ensemble"
"Blechbläser"
"Rohrblattinstrumente"
"Flöten"
"Synth-Lead"
"Synth-Pad"
"Synth-Effekte"
"Ethnische Instrumente"
"Perkussive Instrumente"
"Geräuscheffekte"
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
"Dynamik-Assistent"
"Takte:"
"bis"
"Saite"
"Dynamik"
"pianississimo"
"pianissimo"
"piano"
"mezzopiano"
"mezzoforte"
"forte"
"fortissimo"
"fortississimo"
"Bitte wählen Sie mindestens eine Saite."

// DLG300_BEND_000 : bend and tremolo-bar dialogs; slot 1 window caption; slot 2 kind prompt; slot 3 drawing-area prompt; slot 4 note duration label; slots 5-6 Clear and Play buttons; slots 7-11 the five bend kinds; slot 12 warning when the port cannot play the curve; slot 13 the one-tone amount
DLG300_BEND_000
"Bending-Art"
"Wählen Sie die Art des Bendings:"
"Klicken Sie, um Punkte hinzuzufügen oder zu entfernen (Rechtsklick = Vibrato):"
"Notendauer ="
"Löschen"
"Abspielen"
"Bending"
"Bending/Zurück"
"Bending/Zurück/Bending"
"Pre-Bending"
"Pre-Bending/Zurück"
"Dieser Port spielt Bendings von höchstens einem Ganzton (MIDI-Einrichtung): Diese Kurve kann nicht gespielt werden."
"Ganzton"

// DLG300_TXONLINE_000 : slot 1 title of the update reminder (TXOnline); slots 2-8 preference captions: label, the five reminder periods, automatic check; slots 9-13 reminder messages Mess1TXOnline to Mess5TXOnline
DLG300_TXONLINE_000
"Nach Aktualisierungen suchen"
"An die Suche nach Aktualisierungen erinnern:"
"Nie"
"Alle 2 Wochen"
"Jeden Monat"
"Alle 3 Monate"
"Alle 6 Monate"
"Automatisch suchen"
"Suche nach einer neueren Version von Tablomatic..."
"Eine neuere Version von Tablomatic ist möglicherweise verfügbar."
"Ihre Version von Tablomatic ist auf dem neuesten Stand."
"Die letzte Suche nach Aktualisierungen liegt #1 Tage zurück."
"Jetzt nach Aktualisierungen suchen?"

// DLG300_GRACE_000 : grace-note dialog; slot 1 window caption; slots 2-4 note group, dead-note and fret choices; slot 5 transition label; slots 6-9 the four transitions; slots 10-11 duration and dynamic groups; slots 12-19 hints of the eight dynamics; slots 20-22 the three durations; slot 23 Listen; slot 24 Clear
DLG300_GRACE_000
"Vorschlag"
" Note "
"Tote Note: X"
"Bund:"
" Übergang "
"Keiner"
"Slide"
"Bending"
"Hammer-on"
" Dauer "
" Dynamik "
"(sehr) pianissimo"
"pianissimo"
"piano"
"mezzo piano"
"mezzo forte"
"forte"
"fortissimo"
"(sehr) fortissimo"
"64tel"
"32tel"
"16tel"
"Anhören"
"&Löschen"

// DLG300_IMPA_000 : slot 1 window caption; slot 2 a block with the wrong line count (%s its first line); slot 3 no tablature line found; slot 4 a text tablature whose first block cannot make a track (%s its line count)
DLG300_IMPA_000
"ASCII-Tabulatur importieren"
"Der Tabulaturblock ab Zeile %s hat nicht eine Zeile pro Saite der aktuellen Spur. Der Import hat dort angehalten; Rückgängig stellt die Spur wieder her."
"Im Text wurde keine Tabulaturzeile gefunden. Die Spur bleibt unverändert."
"Der erste Tabulaturblock hat %s Zeilen: Eine Texttabulatur braucht 4 bis 7 Zeilen, eine pro Saite."

// DLG300_IMPM_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_IMPM_000
"MIDI-Import"

// DLG300_MARKERS_000 : slot 1 caption of the marker dialog for a new marker; slot 2 caption of the marker list; slots 3-5 the bar, name and colour labels; slot 6 the default name of a new marker; slot 7 caption of the marker dialog for an existing marker; slots 8-9 the list's columns; slots 10-14 the list's buttons; slot 15 the delete question (%s the marker's name)
DLG300_MARKERS_000
"Marker einfügen"
"Markerliste"
"Takt:"
"Name:"
"Farbe:"
"Abschnitt"
"Marker bearbeiten"
"Pos."
"Name"
"Hinzufügen..."
"Bearbeiten..."
"Löschen"
"Gehe zu"
"&Schließen"
"Den Marker „%s“ löschen?"

// DLG300_MIDISETUP_000 : MIDI setup; slot 1 window caption; slot 2 a port's label (%s its number); slots 3-4 column titles; slot 5 limit box; slots 6-7 sample button and hint; slot 8 two ports on one device; slot 9 the synthesizer's sound font (%s its file); slots 10-11 refresh button and hint
DLG300_MIDISETUP_000
"MIDI-Einrichtung"
"Port %s"
"Ausgabegerät"
"Instrumentennamen"
"Tonhöhenänderungen auf einen Ganzton begrenzen"
"Probe"
"Eine Probe auf diesem Ausgang spielen"
"Zwei Ports können nicht dasselbe Ausgabegerät verwenden."
"SoundFont des eingebauten Synthesizers: %s"
"Aktualisieren"
"Erneut nach seit dem Start angeschlossenen Geräten suchen"

// DLG300_PREF_000 : preferences, display page; slot 1 window caption; slots 2-10 spacing; slots 11-18 font rows; slots 19-26 shown items; slots 27-34 colour rows; slots 35-38 diagram size; slots 39-40 sliders; slots 41-46 default, user styles, save, look; slots 47-48 hints of a font row's buttons
DLG300_PREF_000
"Einstellungen"
"Abstände"
"Zwischen den Tabulaturlinien"
"Zwischen den Systemen"
"Linker Rand"
"Rechter Rand"
"Akkorddiagramme"
"Akkordnamen"
"Texte"
"Balkenstärke"
"Schriften"
"Noten"
"Akkordnamen"
"Texte"
"Taktangaben"
"Taktnummern"
"Wiederholungen"
"Liedtext"
"Anzeigen"
"Taktnummern"
"Akkorddiagramme"
"Akkordnamen"
"Texte"
"Effekte"
"Rhythmus"
"Akkordliste"
"Farben"
"Akkorddiagramme"
"Linien"
"Rhythmus"
"Effekte"
"Hintergrund"
"Fehlerhafte Takte"
"Auswahl"
"Diagrammgröße"
"Kleine Diagramme"
"Mittlere Diagramme"
"Große Diagramme"
"Rhythm. Proportion"
"Notenabstand"
"Standard"
"Eigener Stil 1"
"Eigener Stil 2"
"Eigener Stil 3"
"Speichern"
"Ansehen"
"Schriftfarbe"
"Schrift wählen"

// DLG300_SCORE_INFO_000 : slot 1 window caption; slot 2 the information page; slots 3-12 its labels (title, subtitle, artist, album, author, copyright, tab, instructions, notice, triplet feel); slot 13 the lyrics page; slots 14-15 the track and start labels; slot 16 the hint on lyric text; slot 17 the reminder below the lines; slots 18-20 cut, copy, paste; slot 21 the caption of a line page (%s its number)
DLG300_SCORE_INFO_000
"Partitur-Informationen"
"Partitur-Informationen"
"Titel:"
"Untertitel:"
"Interpret:"
"Album:"
"Musik:"
"Copyright:"
"Tabulatur von:"
"Hinweise:"
"Anmerkungen:"
"Triolisch (Shuffle)"
"Liedtext"
"Auf Spur anwenden:"
"Ab Takt:"
"Ein Leerzeichen oder ein Bindestrich beendet eine Silbe; Text in [Klammern] wird nicht gesungen."
"Wenn Sie die Partitur nach der Eingabe des Liedtexts ändern, kommen Sie hierher zurück und klicken Sie auf OK."
"Ausschneiden"
"Kopieren"
"Einfügen"
"Zeile %s"

// DLG300_TRACK_INFO_000 : slot 1 caption of the track properties; slot 2 caption of the add-track dialog; slots 3-4 the two kinds of track; slots 5-8 the four places; slot 9 the place label
DLG300_TRACK_INFO_000
"Spureigenschaften"
"Spur hinzufügen"
"Instrument"
"Schlagzeug"
"Am Anfang"
"Am Ende"
"Vor der aktuellen Spur"
"Nach der aktuellen Spur"
"Position"

// DLG400_ASS_PERCU_000 : slot 1 window caption; slot 2 the box that puts the electric snare (40) and bass drum (35) on the kit's buttons
DLG400_ASS_PERCU_000
"Schlagzeug-Assistent"
"Elektronische Klänge verwenden, wenn vorhanden"

// DLG400_ASS_PM_000 : slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slots 4-5 Yes and No; slots 6-7 the headings of the string and palm-mute columns; slot 8 which notes are left alone; slot 9 no string selected message
DLG400_ASS_PM_000
"Palm-Mute-Assistent"
"Takte:"
"bis"
"Ja"
"Nein"
"Saite"
"Palm Mute"
"Noten mit Bend, Slide, Hammer-on, Staccato, Let Ring, Triller oder Tremolo-Picking bleiben unverändert."
"Bitte wählen Sie mindestens eine Saite."

// DLG400_ASS_TR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_ASS_TR_000
"Transponieren"

// DLG400_BRUSH_000 : brush dialog; slot 1 window caption; slot 2 duration group; slot 3 Rasgueado; slot 4 Listen; slots 5-10 the six stroke durations, fastest first
DLG400_BRUSH_000
"Strum"
" Dauer des Strums "
"Rasgueado"
"Anhören"
"128tel"
"64tel"
"32tel"
"16tel"
"Achtel"
"Viertel"

// DLG400_CHORD_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_CHORD_000
"Akkord"

// DLG400_EXPBMP_000 : slot 1 window caption; slot 2 the message once the image is written (%s the file name); slot 3 the export button; slots 4 and 5 the save dialog's filters (PNG, BMP)
DLG400_EXPBMP_000
"Bildexport"
"Die Bilddatei %s wurde gespeichert."
"&Exportieren!"
"PNG-Bild"
"Windows-Bitmap"

// DLG400_EXPWAV_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_EXPWAV_000
"WAVE-Export"

// DLG400_FRETBOARD_000 : slot 1 window caption; slots 2-6 the display modes; slots 7-9 the scale labels; slots 10-12 the name modes; slots 13-16 the board styles; slot 17 the hint of the mirror button "<--->"; slot 18 the scales button; slot 19 the display menu button
DLG400_FRETBOARD_000
"Griffbrett"
"Zeige [Schlag]"
"Zeige [Schlag] + [Takt]"
"Zeige [Schlag] + [Griffbild]"
"Zeige [Schlag] + [Nächster Schlag]"
"Zeige [Schlag] + [Tonleiter]"
"Zeige [Notenname]"
"Zeige [Intervall]"
"Zeige [Stufe]"
"Kein Name"
"Name für [Schlag]"
"Name für [Schlag] + [...]"
"E-Gitarre"
"Westerngitarre"
"Konzertgitarre"
"Einfach"
"Griffbrett für Linkshänder spiegeln"
"Tonleitern"
"Anzeige"

// DLG400_KEYBOARD_000 : slot 1 window caption; slots 2-5 the display modes; slot 6 the display menu button; slot 7 the scales button
DLG400_KEYBOARD_000
"Klaviatur"
"Zeige [Schlag]"
"Zeige [Schlag] + [Takt]"
"Zeige [Schlag] + [Nächster Schlag]"
"Zeige [Schlag] + [Tonleiter]"
"Anzeige"
"Tonleitern"

// DLG400_KEYSIGN_000 : slot 1 window caption; slot 2 the mode label; slots 3-4 major and minor; slot 5 the until-the-end choice
DLG400_KEYSIGN_000
"Tonart"
"Tongeschlecht"
"Dur"
"Moll"
"Bis zum Ende"

// DLG400_MIX_000 : mix-table change dialog; slot 1 window caption; slot 2 explanation; slots 3-10 the parameters instrument, volume, pan, chorus, reverb, phaser, tremolo, tempo; slot 11 the button that unchecks every row; slot 12 All Tracks; slots 13-15 transitions: immediate, one beat, #1 beats
DLG400_MIX_000
"Mischpult-Änderung"
"Wählen Sie die ab diesem Schlag zu ändernden Parameter, die neuen Werte und die Dauer der Übergänge:"
"Instrument"
"Lautstärke"
"Panorama"
"Chorus"
"Hall"
"Phaser"
"Tremolo"
"Tempo"
"Löschen"
"Alle Spuren"
"Sofort"
"1 Schlag"
"#1 Schläge"

// DLG400_MIXER_000 : mixer panel; slots 1-2 caption and hint of the button that makes every gauge column compact; slots 3-4 the same for the button that makes them all wide; slots 5-32 caption and hint of each column: view, solo, mute, name, port, main channel, effects channel, instrument, volume, pan, chorus, reverb, phaser, tremolo
DLG400_MIXER_000
"<"
"Alle verkleinern"
">"
"Alle erweitern"
"A"
"Ansicht"
"S"
"Solo"
"M"
"Stumm"
"Name"
"Spurname"
"Port"
"MIDI-Port"
"K"
"Hauptkanal"
"K2"
"Effektkanal"
"Instrument"
"Instrument"
"Lautstärke"
"Lautstärke"
"Panorama"
"Panorama"
"Chorus"
"Chorus"
"Hall"
"Hall"
"Phaser"
"Phaser"
"Tremolo"
"Tremolo"

// DLG400_NEWTUNE_000 : name of a new tuning; slot 1 window caption; slot 2 label of the name
DLG400_NEWTUNE_000
"Neue Stimmung"
"Geben Sie dieser Stimmung einen neuen Namen:"

// DLG400_PREF_000 : preferences, printing page; slot 1 window caption; slots 2-12 proportions and spacing; slots 13-23 margins and area; slots 24-35 font rows; slots 36-49 shown items; slot 50 the preview button
DLG400_PREF_000
"Einstellungen"
"Proportionen und Abstände"
"Rhythm. Proportion"
"Notenabstand"
"Zwischen den Systemen"
"Texte"
"Akkordnamen"
"Akkorddiagramme"
"Gesamtproportionen"
"Autor bis Tabulatur"
"Titel bis Autor"
"Akkordgröße"
"Ränder (mm)"
"Oben"
"Links"
"Rechts"
"Unten"
"Ganze Seite bedrucken"
"Gewählter Druckbereich:"
"Breite (%)"
"Höhe (%)"
"Bereich zentrieren"
"Rahmen um den Bereich drucken"
"Schriften"
"Titel"
"Autor"
"Kommentar"
"Seitenzahlen"
"Noten"
"Akkordnamen"
"Texte"
"Taktangaben"
"Akkorddiagramme"
"Wiederholungen"
"Liedtext"
"Anzeigen"
"Taktnummern"
"Akkorddiagramme"
"Akkordnamen"
"Texte"
"Effekte"
"Rhythmus"
"Akkordliste"
"Titel"
"Kommentar"
"Autor"
"Seitenzahlen"
"Triolen-Feeling, Stimmung..."
"Schwarze Blöcke"
"Vorschau"

// DLG400_SCALES_000 : slot 1 window caption; slot 2 the hint of the listen and note buttons; slot 3 the closed Scale Finder's toggle; slots 4-5 the range labels; slot 6 the find button; slot 7 the close button; slots 8-9 the root and scale list labels; slot 10 the open Scale Finder's toggle
DLG400_SCALES_000
"Tonleitern"
"Anhören"
"Tonleiter-Finder   >>"
"Analysieren von Takt:"
"bis"
"Finden!"
"&Schließen"
"Grundton"
"Tonleiter"
"Tonleiter-Finder   <<"

// DLG400_SCORE_INFO_000 : slot 1 window caption; slot 2 the default information page; slot 3 its explanation
DLG400_SCORE_INFO_000
"Partitur-Informationen"
"Standard-Informationen"
"Geben Sie hier die Informationen ein, die jede neue Partitur erhält."

// DLG400_SEARCHONWEB_000 : web search; slot 1 window caption; slot 2 no browser could be opened (%s the address)
DLG400_SEARCHONWEB_000
"Im Web suchen"
"Für diese Adresse konnte kein Webbrowser geöffnet werden: %s"

// DLG400_SPEEDTRAINER_000 : speed trainer; slot 1 window caption; slots 2-6 labels of the first bar, last bar, start tempo, end tempo and tempo step fields
DLG400_SPEEDTRAINER_000
"Tempotrainer"
"Von Takt"
"Bis Takt"
"Anfangstempo"
"Endtempo"
"Tempoänderung nach jedem Durchlauf"

// DLG400_TEMPO_000 : tempo dialog; slot 1 window caption; slot 2 label of the tempo field
DLG400_TEMPO_000
"Tempo"
"Schläge pro Minute (1-400)"

// DLG400_TRACK_INFO_000 : track properties additions; slot 1 window caption; slot 2 tuning library label; slots 3-4 hints of its add and remove buttons; slot 5 banjo box; slots 6-9 the library's error messages; slot 10 removal question (%s the tuning)
DLG400_TRACK_INFO_000
"Spureigenschaften"
"Stimmungs&bibliothek"
"Diese Stimmung hinzufügen"
"Diese Stimmung entfernen"
"&Banjo: Besonderheit der 5. Saite"
"Diese Stimmung ist bereits in der Bibliothek."
"Bitte geben Sie dieser Stimmung einen Namen."
"Eine Stimmung mit diesem Namen existiert bereits."
"Bitte wählen Sie eine Stimmung."
"Die Stimmung %s aus der Bibliothek entfernen?"

// DLG400_TREMOLOBAR_000 : tremolo-bar dialog; slot 1 window caption; slot 2 kind prompt; slots 3-8 the six tremolo-bar kinds
DLG400_TREMOLOBAR_000
"Tremolohebel"
"Wählen Sie die Art des Tremolohebels:"
"Dip"
"Dive"
"Zurück (aufwärts)"
"Umgekehrter Dip"
"Rückkehr"
"Zurück (abwärts)"

// DLG400_TRILL_000 : trill dialog; slot 1 window caption; slots 2-3 trill-note group and fret label; slot 4 period group; slots 5-7 the periods, fastest first
DLG400_TRILL_000
"Triller"
" Trillernote "
"Bund:"
" Periode "
"32tel"
"16tel"
"Achtel"

// DLG400_TUNER_000 : tuner window; slot 1 window caption; slot 2 hint of the exit button; slot 3 the text shown when no sound input exists; slot 4 the frequency heard (#1) and its distance in cents (#2), under the needle
DLG400_TUNER_000
"Digitales Stimmgerät"
"Stimmgerät schließen"
"Kein Audioeingang gefunden. Schließen Sie ein Mikrofon an oder wählen Sie in den Toneinstellungen des Systems ein Aufnahmegerät und öffnen Sie das Stimmgerät dann erneut."
"#1 Hz, #2 Cent"

// DLG_000 : slots 1-7 common buttons OK, Cancel, Yes, No, Help, Close, Apply; slots 8-12 message box titles; slot 13 invalid entry message
DLG_000
"&OK"
"&Abbrechen"
"&Ja"
"&Nein"
"&Hilfe"
"&Schließen"
"Ü&bernehmen"
"Information"
"Bestätigung"
"Warnung"
"Achtung"
"Fehler"
"Diese Eingabe ist ungültig. Bitte korrigieren Sie sie und versuchen Sie es erneut."

// DLG_ASS_CD_000 : slot 1 check finished message; slot 2 wrong duration message (#1 measure, #2 track)
DLG_ASS_CD_000
"Prüfung beendet: Alle Takte haben die richtige Dauer."
"Takt #1 der Spur #2 hat nicht die richtige Dauer."

// DLG_ASS_CR_000 : slot 1 question asked before re-splitting the beats of a track at the bar lines; slot 2 question when the re-split beats pass the song's limits (#1 first measure lost)
DLG_ASS_CR_000
"Die Schläge der aktuellen Spur an den Taktstrichen neu aufteilen? Noten, die über einen Taktstrich reichen, werden geteilt und mit einem Haltebogen verbunden."
"Die neu aufgeteilten Schläge passen nicht in den Song (höchstens 1024 Takte, 127 Schläge pro Takt): Alles ab Takt #1 ginge verloren. Trotzdem neu aufteilen?"

// DLG_ASS_FG_000 : automatic fingering; slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slot 4 what the placement does
DLG_ASS_FG_000
"Automatischer Fingersatz"
"Takte:"
"bis"
"Wählt in diesen Takten die Saite jeder Note der aktuellen Spur und bevorzugt tiefe Lagen und kleine Griffweiten."

// DLG_ASS_LR_000 : slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slots 4-5 Yes and No; slots 6-7 the headings of the string and let-ring columns; slot 8 which notes are left alone; slot 9 no string selected message
DLG_ASS_LR_000
"Let-Ring-Assistent"
"Takte:"
"bis"
"Ja"
"Nein"
"Saite"
"Let Ring"
"Noten mit Bend, Slide, Hammer-on, Staccato, Palm Mute, Triller oder Tremolo-Picking bleiben unverändert."
"Bitte wählen Sie mindestens eine Saite."

// DLG_ASS_ST_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_ASS_ST_000
"Tempotrainer"

// DLG_ASS_TR_000 : transposition dialog; slot 1 window caption; slot 2 label of the list of semitones; slot 3 the all-tracks check box
DLG_ASS_TR_000
"Transponieren"
"Halbtöne:"
"Alle Spuren transponieren"

// DLG_BROWSE_000 : slot 1 window caption; slots 2-5 the list's column headers; slots 6-10 the summary labels; slots 11-14 the Close, Scan Subdirectories, stop-the-scan and Play buttons; slots 15-21 the seven jump choices; slot 22 the word after the file count; slot 23 the text before the folder being scanned; slot 24 reading a file; slot 25 the unit of the sizes (thousands of bytes), key Browse-UniteKo; slot 26 the filter label
DLG_BROWSE_000
"Song-Browser"
"Name"
"Größe"
"Geändert"
"Ordner"
"Titel :"
"Autor :"
"Notiz :"
"Takte :"
"G/B/D :"
"Schließen"
"Unterordner durchsuchen"
"Suche anhalten"
"Ausgewählte Datei abspielen"
"Nicht springen"
"Nach 1 Takt springen"
"Nach 2 Takten springen"
"Nach 5 Takten springen"
"Nach 10 Takten springen"
"Nach 25 Takten springen"
"Am Ende des Stücks springen"
"Dateien"
"Durchsuche"
"Datei wird gelesen..."
"KB"
"Filter:"

// DLG_BRUSH_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_BRUSH_000
"Strum"

// DLG_CHORD_000 : slot 1 window caption; slots 2-7 labels of root, type, extension, alterations, inversion, bass; slot 8 chord tones box; slots 9-12 search filter label and its Simple, Medium, All; slot 13 found fingerings box; slot 14 omissions warning; slot 15 diagram editor box; slots 16-17 names box and name label; slots 18-19 used and library lists; slots 20-24 chord library messages; slot 25 on-top list; slots 26-28 Use diagram, Fingering, Listen; slot 29 clear button; slots 30-34 list buttons Add, Delete, Replace, Up, Down; slot 35 the user root; slots 36-37 root position and inversion number prefix; slot 38 the list-full message
DLG_CHORD_000
"Akkord"
"Grundton"
"Typ"
"Erweiterung"
"Alterationen"
"Umkehrung"
"Bass"
"Akkordtöne"
"Suche"
"Einfach"
"Mittel"
"Alle"
"Gefundene Griffe"
"Bitte wählen Sie die Auslassungen"
"Griffbild"
"Andere Namen"
"Name"
"Verwendet"
"Meine Akkorde"
"Bitte geben Sie dem Akkord einen Namen."
"Bitte wählen Sie den zu löschenden Akkord."
"Den ausgewählten Akkord löschen?"
"Bitte wählen Sie den zu ersetzenden Akkord."
"Bitte wählen Sie den zu verschiebenden Akkord."
"Oben"
"Griffbild verwenden"
"Fingersatz"
"Anhören"
"Löschen"
"Hinzufügen"
"Löschen"
"Ersetzen"
"Nach oben"
"Nach unten"
"Eigener"
"Grundstellung"
"Umkehrung "
"Diese Liste ist voll: Löschen Sie einen Akkord, bevor Sie einen weiteren hinzufügen."

// DLG_COPY_000 : slot 1 window caption; 2 the range label; 3 the word between the two bars; 4-5 the two track choices; 6 caption when clearing
DLG_COPY_000
"Kopieren"
"&Takte:"
"bis"
"&Alle Spuren"
"Nur die a&ktuelle Spur"
"Takte leeren"

// DLG_CUT_000 : slot 1 window caption; slots 2-3 the explanation, joined by a blank
DLG_CUT_000
"Ausschneiden"
"Diese Funktion schneidet die Takte in allen Spuren aus."
"Um einen Takt nur in einer Spur auszuschneiden, verwenden Sie Kopieren/Einfügen."

// DLG_DIFE_000 : slot 1 window caption; slot 2 the word between the two ending numbers (Repet-A)
DLG_DIFE_000
"Volta-Klammern"
"bis"

// DLG_DYNA_000 : slot 1 caption of the dynamics menu; slots 2-9 the eight dynamics, softest first
DLG_DYNA_000
"Dynamik"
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
"ASCII-Tabulatur exportieren"
"Spalten:"
"&Neu berechnen"
"&Drucken..."
"E&xportieren..."
"Abbrechen"
"Die Datei kann nicht geschrieben werden. Der Export wurde abgebrochen."

// DLG_EXPM_000 : slot 1 MIDI export progress caption; slot 2 file not writable message
DLG_EXPM_000
"MIDI-Export läuft..."
"Die Datei kann nicht geschrieben werden. Das Speichern wurde abgebrochen."

// DLG_GRACE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_GRACE_000
"Vorschlag"

// DLG_IMPA_000 : slot 1 window caption; slot 2 file not readable message; slots 3-4 the open and print buttons; slot 5 the duration label; slots 6-10 the duration modes; slot 11 the dashes label; slot 12 the note under the text; slots 13-14 the import and cancel buttons
DLG_IMPA_000
"ASCII-Tabulatur importieren"
"Die Datei kann nicht gelesen werden. Der Import wurde abgebrochen."
"Ö&ffnen..."
"&Drucken..."
"Notenwerte:"
"variabel"
"Halbe Noten"
"Viertelnoten"
"Achtelnoten"
"Sechzehntelnoten"
"Striche für eine Viertelnote:"
"Hinweis: Der Import ersetzt die aktuelle Spur"
"&Importieren"
"Abbrechen"

// DLG_IMPM_000 : slot 1 window caption; slots 2-9 the window's buttons; slots 10-15 progress and error messages of the MIDI import (slot 15 takes the file format in place of %s); slot 16 no track ticked; slots 17-19 what became of notes that were not placed as the file had them (#1 the count); slot 20 a file too large; slots 21-22 the two ways to import; slots 23-25 the three steps; slots 26-27 the grid labels; slots 28-29 the options; slots 30-33 the grid values; slot 34 the track list label; slot 35 the notes imported (#1 of #2)
DLG_IMPM_000
"MIDI-Import"
"Andere Datei öffnen..."
"Alle ankreuzen"
"Keine ankreuzen"
"Ausgewählte Spuren abspielen"
"Stopp"
"Importieren!"
"Fenster ausblenden"
"Fenster einblenden"
"Suche nach Spuren..."
"Nicht angegeben"
"Lese Spur"
"Partitur wird erstellt..."
"Bester Fingersatz wird gesucht..."
"MIDI-Dateien im Format %s können nicht importiert werden: Nur die Formate 0 und 1 werden unterstützt."
"Bitte mindestens eine Spur zum Importieren ankreuzen."
"#1 Note(n) weggelassen: mehr gleichzeitige Noten, als die Spur Saiten hat."
"#1 Note(n) um Oktaven in den Tonumfang des Instruments verschoben."
"#1 Note(n) ausgelassen: Der Song kann keine weiteren Takte oder Schläge aufnehmen."
"Diese MIDI-Datei enthält zu viele Ereignisse für einen Import."
"Schnellimport"
"Schritt für Schritt"
"1. Titel, Tempo und Taktarten"
"2. Eine Spur hinzufügen"
"3. Die angekreuzten Spuren in die aktuelle Spur importieren"
"Einsätze gerundet auf:"
"Dauern gerundet auf:"
"Eine Oktave tiefer transponieren"
"2 Kanäle pro Spur verwenden"
"Halbe Note"
"Viertelnote"
"Achtelnote"
"Sechzehntelnote"
"Spuren der MIDI-Datei:"
"#1 von #2 Noten importiert."

// DLG_INSTR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_INSTR_000
"Instrument wählen"

// DLG_MIX_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_MIX_000
"Mischpult-Änderung"

// DLG_PASTE_000 : slot 1 window caption; slots 2-3 the question for a clipboard of one track and of several (#1 the number of bars); 4 the count; 5-7 the three placements; slots 8-10 refused paste messages
DLG_PASTE_000
"Einfügen"
"#1 Takt(e) einer Spur einfügen?"
"#1 Takt(e) mehrerer Spuren einfügen?"
"Anzahl der Wiederholungen"
"Zwischenablage an der Auswahl einsetzen (ersetzen)"
"Zwischenablage vor der Auswahl einfügen"
"Zwischenablage am Ende der Partitur anhängen"
"Aus einer Schlagzeugspur kopierte Takte können nicht in eine Instrumentenspur eingefügt werden."
"Aus einer Instrumentenspur kopierte Takte können nicht in eine Schlagzeugspur eingefügt werden."
"Einfügen nicht möglich: Die Spuren haben nicht dieselbe Saitenzahl."

// DLG_PREF_000 : preferences; slot 1 window caption; slots 2-4 the page tabs; slots 5-36 and 38 the general page (groups, boxes, the sound font); slot 37 the status line when values of the settings file were outside their range (%s the keys)
DLG_PREF_000
"Einstellungen"
"Allgemein"
"Anzeige"
"Drucken"
"Akkorderkennung"
"Bass immer zum Akkordnamen hinzufügen"
"Metronom"
"Anderer Klang auf der ersten Zählzeit"
"Lautstärke"
"Wiedergabe"
"Effekte spielen"
"Wiederholungen spielen"
"Startmusik"
"Tablomatic-Jingle"
"Wave-Datei:"
"Nichts"
"Export (MIDI)"
"Effekte exportieren"
"Wiederholungen exportieren"
"RMTF verwenden"
"Bildlauf während der Wiedergabe"
"System für System"
"Bildschirm für Bildschirm"
"Wiedergabeposition"
"Rechteck um den Schlag"
"Dreieck über dem Schlag"
"Noten in Farbe"
"Automatische Sicherung alle"
"Änderungen"
"Rückgängig/Wiederherstellen abschalten (langsame Rechner)"
"Standard"
"Wave-Dateien"
"Eingebauter Synthesizer"
"SoundFont:"
"Polyphonie (Stimmen):"
"SoundFonts"
"Werte außerhalb ihres Bereichs wurden angepasst: %s"
"Eingabe"

// DLG_PROP_000 : track properties; slot 1 window caption; slots 2-8 labels (name, colour, strings, tuning, capo, frets, twelve strings); slots 9-12 hints of the listen buttons and of the buttons that step every string; slot 13 the question asked when the tuning changed on a track with notes; slots 14-15 hints of a string's step buttons; slot 16 label of the row that acts on every string; slot 25 string count locked message; slot 26 tuning library write failure (%s the file); slot 27 refused tuning name; slot 28 more tunings for one string count than the list shows (%s the file, #2 the number kept)
DLG_PROP_000
"Spureigenschaften"
"&Name der Spur"
"&Farbe"
"&Saiten"
"S&timmung"
"&Kapodaster"
"Anzahl &Bünde"
"&12 Saiten"
"Diese Saite anhören"
"Alle Saiten anhören"
"Alle Saiten einen Halbton höher"
"Alle Saiten einen Halbton tiefer"
"Die Saiten dieser Spur wurden geändert. Die Tonhöhe der Noten beibehalten (Ja) oder ihre Bünde beibehalten (Nein)?"
"Einen Halbton höher"
"Einen Halbton tiefer"
"Alle"
-
-
-
-
-
-
-
-
"Die Saitenzahl dieser Spur kann nicht geändert werden."
"Die Stimmungsbibliothek %s kann nicht geschrieben werden: Die Änderung wird nicht übernommen."
"Ein Stimmungsname hat höchstens 50 Zeichen, ohne = oder Zeilenumbruch, und beginnt nicht mit [, ; oder #."
"Die Stimmungsbibliothek %s enthält mehr Stimmungen für diese Saitenzahl, als die Liste zeigen kann: Nur die ersten #2 werden aufgeführt."

// DLG_PRT_000 : slot 1 window caption; slot 2 all pages; slot 3 page range; slot 4 printer setup button; slot 5 the printer's label; slot 6 the printer when the pages go to a PDF file; slot 7 the page range's "to"
DLG_PRT_000
"Drucken"
"&Alle"
"&Seiten:"
"&Einrichten..."
"Drucker:"
"In Datei drucken (PDF)"
"bis"

// DLG_PRW_000 : slot 1 window caption; slots 2-9 the buttons and the context menu (print, preferences, previous page, next page, zoom in, zoom out, page width, full page); slot 10 the page label (#1 the page, #2 the page count)
DLG_PRW_000
"Druckvorschau"
"&Drucken"
"&Einst."
"Vorherige Seite"
"Nächste Seite"
"Vergrößern"
"Verkleinern"
"Seitenbreite"
"Ganze Seite"
"Seite #1 von #2"

// DLG_REPE_000 : slot 1 window caption; slot 2 the count label
DLG_REPE_000
"Wiederholungsende"
"&Anzahl der Wiederholungen"

// DLG_TIMES_000 : slot 1 window caption; slot 2 the until-the-end choice
DLG_TIMES_000
"Taktart"
"Bis zum Ende"

// DLG_TXT_000 : slot 1 window caption; slot 2 the text label
DLG_TXT_000
"Text"
"Text:"

// FILES_000 : slots 1-10 file messages (#1 is the file name); slots 11-14 file type names of the open and save filters; slots 15-18 captions of the import and export windows; slot 19 a file too large for memory; slots 20-21 the status-bar note after opening a song some of whose values were brought into their ranges (#1 how many; slot 21 for one); slots 22-25 why a file could not be written or read (#1 the file): read-only, disk full, a loop of symbolic links, not a file; slot 26 the automatic backup failed (status bar, #1 the file); slot 27 repeats that unroll past the play order's limit (%s the number of measures)
FILES_000
"Sollen die Änderungen an #1 gespeichert werden?"
"Die Datei #1 wurde nicht gefunden."
"Die Datei #1 existiert bereits."
"Soll sie ersetzt werden?"
"Unbenannt"
"Die Datei kann nicht geöffnet werden."
"Diese Datei ist kein gültiger Tablomatic-Song."
"Diese Version von Tablomatic kann Songs dieser Dateiversion nicht lesen."
"Die MIDI-Datei konnte nicht geschrieben werden."
"Diese Datei ist keine Standard-MIDI-Datei."
"Tablomatic-Songs"
"MIDI-Dateien"
"ASCII-Tabulaturen"
"Alle Dateien"
"MIDI-Import"
"MIDI-Export"
"ASCII-Import"
"ASCII-Export"
"Zum Öffnen dieser Datei reicht der Speicher nicht aus."
"#1 Werte außerhalb des gültigen Bereichs wurden korrigiert"
"1 Wert außerhalb des gültigen Bereichs wurde korrigiert"
"#1 kann nicht geändert werden: Die Datei oder ihr Ordner ist schreibgeschützt. Mit Speichern unter kann der Song unter einem anderen Namen gespeichert werden."
"Der Datenträger ist voll: #1 konnte nicht geschrieben werden. Die Datei auf dem Datenträger ist unverändert."
"#1 ist ein symbolischer Link, der auf sich selbst zurückführt: Es wurde nichts geschrieben."
"#1 ist keine Datei (sondern ein Ordner oder ein Gerät) und kann nicht als Song verwendet werden."
"Die automatische Sicherung konnte nicht nach #1 geschrieben werden."
"Die Wiederholungen dieses Songs ergeben mehr als %s Takte: Er wird bis dorthin gespielt."

// GENE300_000 : slots 1-15 track, MIDI port and marker texts; %s takes the value the program puts in; slot 3 is unused
GENE300_000
"Ein Song kann nicht mehr Spuren enthalten als"
"Spur %s löschen?"
-
"Kein Gerät"
"Der MIDI-Ausgang „%s“ kann nicht geöffnet werden."
"Möglicherweise verwendet ihn ein anderes Programm: Schließen Sie es und versuchen Sie es erneut."
"Keine Instrumentenliste"
"Instrumentenliste nicht gefunden"
"Ab %s abspielen"
"Gehe zu %s"
"Schlagzeug"
"Nur Schlagzeugspuren"
"Verbunden mit %s"
"Belegt von %s"
"Frei"

// GENE400_000 : slots 1-16 messages of file types, start-up, clipboard and exports (%s takes the value); slot 1 clipboard write failure, slot 2 measure limit
GENE400_000
"Die Zwischenablage-Datei kann nicht geschrieben werden: Es wurde nichts ausgeschnitten."
"Ein Song kann nicht mehr Takte enthalten als"
"Tablomatic-3-Songs"
"Tablomatic wurde beim letzten Mal nicht ordnungsgemäß beendet."
"Möchten Sie die automatische Sicherung des Songs öffnen, an dem Sie gearbeitet haben?"
"Tablomatic läuft bereits mit diesen Einstellungen. Dieses Fenster schreibt weder die automatische Sicherung noch die Einstellungen."
"Menüs und Symbolleisten kehren beim nächsten Start von Tablomatic an ihre ursprüngliche Position zurück."
"Der WAVE-Export ist bereit: Starten Sie die Wiedergabe und stoppen Sie sie, wenn alles Gewünschte gespielt wurde."
"Bilder können nur in der Seitenansicht exportiert werden."
"Es ist nichts zu hören: Der eingebaute Synthesizer hat keine Tonausgabe (%s). Bearbeiten und Exportieren funktionieren wie gewohnt."
"Die Zwischenablage enthält nichts, was eingefügt werden kann."
"Die Takte in der Zwischenablage passen nicht zu diesen Spuren: Spurart und Saitenzahl müssen übereinstimmen."
"Die WAVE-Datei %s wurde gespeichert."
"Der Ordner %s kann nicht angelegt werden. Tablomatic wird jetzt beendet."
"Aktuellen Takt beim Abspielen sichtbar halten"
"Die Notenschrift %s wurde nicht gefunden: Einige Symbole der Partitur werden möglicherweise nicht richtig angezeigt."

// GENE_000 : slots 7-11 track names and measure states of the status bar; slots 1-6 are unused
GENE_000
-
-
-
-
-
-
"Spur"
"Schlagzeug"
"Takt vollständig"
"Takt zu kurz"
"Takt zu lang"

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
"Keine Marker"

// MN400_000 : the main window's commands, two slots each in the order of the program's command table: caption (the command's name follows as a label), then hint
MN400_000
"Ganze Note"  Duree_Accord_Ronde
"Dauer des Schlags (+/-)"
"Halbe Note"  Duree_Accord_Blanche
"Dauer des Schlags (+/-)"
"Viertelnote"  Duree_Accord_Noire
"Dauer des Schlags (+/-)"
"Achtelnote"  Duree_Accord_Croche
"Dauer des Schlags (+/-)"
"Sechzehntelnote"  Duree_Accord_DCroche
"Dauer des Schlags (+/-)"
"Zweiunddreißigstelnote"  Duree_Accord_TCroche
"Dauer des Schlags (+/-)"
"Vierundsechzigstelnote"  Duree_Accord_QCroche
"Dauer des Schlags (+/-)"
"Punktiert"  Duree_Accord_Pointe
"Punktierter Schlag (*)"
"Ganze Note"  Duree_Note_Ronde
"Notendauer (Strg+'+/-')"
"-3-"  Duree_Accord_Triolet_3
"N-tolen-Schlag (/)"
"-5-"  Duree_Accord_Triolet_5
"N-tolen-Schlag (/)"
"-6-"  Duree_Accord_Triolet_6
"N-tolen-Schlag (/)"
"-7-"  Duree_Accord_Triolet_7
"N-tolen-Schlag (/)"
"-9-"  Duree_Accord_Triolet_9
"N-tolen-Schlag (/)"
"-10-"  Duree_Accord_Triolet_10
"N-tolen-Schlag (/)"
"-11-"  Duree_Accord_Triolet_11
"N-tolen-Schlag (/)"
"-12-"  Duree_Accord_Triolet_12
"N-tolen-Schlag (/)"
"Halbe Note"  Duree_Note_Blanche
"Notendauer (Strg+'+/-')"
"Viertelnote"  Duree_Note_Noire
"Notendauer (Strg+'+/-')"
"Achtelnote"  Duree_Note_Croche
"Notendauer (Strg+'+/-')"
"Sechzehntelnote"  Duree_Note_DCroche
"Notendauer (Strg+'+/-')"
"Zweiunddreißigstelnote"  Duree_Note_TCroche
"Notendauer (Strg+'+/-')"
"Vierundsechzigstelnote"  Duree_Note_QCroche
"Notendauer (Strg+'+/-')"
"-13-"  Duree_Accord_Triolet_13
"N-tolen-Schlag (/)"
"Punktiert"  Duree_Note_Pointe
"Punktierte Note (Strg+*)"
"N-tole"  Duree_Note_XTuplet
"N-tolen-Note (Strg+/)"
"Haltebogen"  Duree_Note_Liee
"Haltebogen"
"Pause"  Duree_Accord_Silence
"Pause"
"&Neu..."  Fichier_Nouveau
"Neu"
"Ö&ffnen..."  Fichier_Ouvrir
"Öffnen"
"&Speichern"  Fichier_Enregistrer
"Speichern"
"Speichern &unter..."  Fichier_EnregistrerSous
"Speichern unter"
"&Informationen..."  Fichier_Proprietes
"Partitur-Informationen"
"&MIDI..."  Fichier_Import_MIDI
"MIDI importieren"
"&ASCII-Tabulatur..."  Fichier_Import_ASCII
"ASCII-Tabulatur importieren"
"&MIDI..."  Fichier_Export_MIDI
"MIDI exportieren"
"Tablomatic-3.0-Format..."  Fichier_Export_TX220
"Im Tablomatic-3.0-Format exportieren"
"&ASCII-Tabulatur..."  Fichier_Export_ASCII
"ASCII-Tabulatur exportieren"
"Drucker&einrichtung..."  Fichier_Imp_Config
"Druckereinrichtung"
"Druck&vorschau..."  Fichier_Imp_Apercu
"Druckvorschau"
"&Drucken..."  Fichier_Imprimer
"Drucken"
"&Beenden"  Fichier_Quitter
"Beenden"
"Einstellungen..."  Options_Preferences
"Einstellungen"
"&Browser..."  Fichier_Parcourir
"Song-Browser"
"Im Internet suchen..."  Fichier_SearchOnTheWeb
"Im Internet suchen"
"WAVE-Datei..."  Fichier_Export_WAVE
"WAVE-Datei exportieren"
"Bilddatei..."  Fichier_Export_BMP
"Bilddatei exportieren"
"MIDI-Einrichtung..."  Options_MIDISetup
"MIDI-Einrichtung"
"Lautstärkeregelung..."  Options_ControlVolume
"Lautstärkeregelung"
"English"  Options_LangueAide_US
"English"
"Français"  Options_LangueAide_FR
"Français"
"Deutsch"  Options_LangueAide_DE
"Deutsch"
"Inhalt"  Aide_Index
"Inhalt"
"Nach Aktualisierungen suchen"  Aide_TXOnline
"Nach Aktualisierungen suchen"
"Über Tablomatic..."  Aide_APropos
"Über Tablomatic"
"x 0.50"  Tempo_Coef
"Wiedergabegeschwindigkeit"
"Ab aktueller &Position abspielen"  Lecture_JouerPosEC
"Ab aktueller Position abspielen (Leertaste)"
"Vom &Anfang abspielen"  Lecture_JouerDebut
"Vom Anfang abspielen (Leertaste)"
"Aktuellen &Takt abspielen"  Lecture_JouerMesureEC
"Aktuellen Takt abspielen (Leertaste)"
"&Stopp"  Lecture_Stop
"Stopp (Leertaste)"
"Zum Anfang"  Lecture_Debut
"Zum Anfang"
"Zum Ende"  Lecture_Fin
"Zum Ende"
"Schritt zurück"  Lecture_PasAPas_Ar
"Schritt zurück"
"Schritt vor"  Lecture_PasAPas_Av
"Schritt vor"
"Schneller Rücklauf"  Lecture_RetourRapide
"Schneller Rücklauf"
"Schneller Vorlauf"  Lecture_AvanceRapide
"Schneller Vorlauf"
"&Schleife"  Lecture_EnBoucle
"Schleife"
"M&etronom"  Lecture_Metronome
"Metronom"
"Vorzählen"  Lecture_CountDown
"Vorzählen"
"Bei Eingabe abspielen"  Lecture_JouerPendantSaisie
"Bei Eingabe abspielen"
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
"&Mehrspuransicht"  Affichage_Vue_Multipiste
"Mehrspuransicht"
"&Vertikaler Bildlauf"  Affichage_Scrolling_Vertical
"Vertikaler Bildlauf"
"&Horizontaler Bildlauf"  Affichage_Scrolling_Horizontal
"Horizontaler Bildlauf"
"Gleichmäßige Abstände im bearbeiteten Takt"  Affichage_Esp_Regulier
"Gleichmäßige Abstände im bearbeiteten Takt"
"Immer strikte Proportionen"  Affichage_Proportions_Strictes
"Immer strikte Proportionen"
"Ansicht tauschen"  Affichage_PermuterVue
"Ansicht tauschen"
"Dynamik anzeigen"  Affichage_MontrerDynamique
"Dynamik anzeigen"
"Let Ring anzeigen"  Affichage_MontrerLetRing
"Let Ring anzeigen"
"Standardnotation"  Affichage_StandardNotation
"Standardnotation"
"Position von Menüs && Symbolleisten zurücksetzen"  Affichage_ResetToolBars
"Position von Menüs & Symbolleisten zurücksetzen"
"Symbolleisten anpassen..."  Affichage_CustomizeToolBars
"Symbolleisten anpassen"
"Griffbrett"  Affichage_ToolBar_FretBoard
"Griffbrett"
"Klaviatur"  Affichage_ToolBar_KeyBoard
"Klaviatur"
"Standard"  Affichage_ToolBar_TBStandard
"Standard"
"Takt"  Affichage_ToolBar_TBBar
"Takt"
"Note"  Affichage_ToolBar_TBNote
"Note"
"Dauer des Schlags"  Affichage_ToolBar_TBBeatDuration
"Dauer des Schlags"
"Notendauer"  Affichage_ToolBar_TBNoteDuration
"Notendauer"
"Dynamik"  Affichage_ToolBar_TBDynamic
"Dynamik"
"Effekte"  Affichage_ToolBar_TBEffects
"Effekte"
"Marker"  Affichage_ToolBar_TBMarkers
"Marker"
"Wiedergabe"  Affichage_ToolBar_TBPlay
"Wiedergabe"
"Ansicht"  Affichage_ToolBar_TBView
"Ansicht"
"Spurauswahl"  Affichage_ToolBar_TBTrackselector
"Spurauswahl"
"Alle anzeigen"  Affichage_ToolBar_All
"Alle anzeigen"
"Alle ausblenden"  Affichage_ToolBar_None
"Alle ausblenden"
"Standardpositionen"  Affichage_ToolBar_DefaultPosition
"Standardpositionen"
"Ältere Symbolbilder"  Affichage_TX3Buttons
"Ältere Symbolbilder"
"Flacher Stil"  Affichage_XPStyle
"Flacher Stil"
"&Rückgängig"  Edition_Annuler
"Rückgängig"
"&Wiederherstellen"  Edition_Retablir
"Wiederherstellen"
"&Ausschneiden"  Edition_Couper
"Ausschneiden"
"&Kopieren"  Edition_Copier
"Kopieren"
"&Einfügen"  Edition_Coller
"Einfügen"
"Mischpult-Änderung..."  Edition_Inserer_MixTableChange
"Mischpult-Änderung einfügen"
"Eigenschaften..."  Track_Properties
"Spureigenschaften"
"Hinzufügen..."  Track_Insert
"Neue Spur"
"Takt einfügen"  Bar_Insert
"Takt einfügen"
"Leeren..."  Bar_Clear
"Takte leeren"
"Löschen"  Track_Remove
"Spur löschen"
"Erste"  Track_First
"Erste Spur"
"Vorherige"  Track_Previous
"Vorherige Spur"
"Nächste"  Track_Next
"Nächste Spur"
"Letzte"  Track_Last
"Letzte Spur"
"<"  Track_GoToP
"Vorherige Spur"
"1"  Track_GoTo1
"Spur 1"
"2"  Track_GoTo2
"Spur 2"
"3"  Track_GoTo3
"Spur 3"
"4"  Track_GoTo4
"Spur 4"
"5"  Track_GoTo5
"Spur 5"
"6"  Track_GoTo6
"Spur 6"
"7"  Track_GoTo7
"Spur 7"
"8"  Track_GoTo8
"Spur 8"
">"  Track_GoToN
"Nächste Spur"
"Einfügen..."  Marker_Ajouter
"Marker einfügen"
"Liste..."  Marker_Liste
"Markerliste"
"Vorheriger"  Marker_AllerPrec
"Zum vorherigen Marker"
"Nächster"  Marker_AllerSuiv
"Zum nächsten Marker"
"Zum Marker"  Marker_AllerMarker
"Zum Marker"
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
"Breites Vibrato"  EffetAccord_WideVibrato
"Breites Vibrato"
"Bending..."  EffetNote_BendType
"Bending-Effekte"
"Hammer-on / Pull-off"  EffetNote_HOPO
"Hammer-on / Pull-off"
"Shift-Slide"  EffetNote_ShiftSlide
"Shift-Slide"
"Legato-Slide"  EffetNote_LegatoSlide
"Legato-Slide"
"Slide heraus nach unten"  EffetNote_SlideOutDown
"Slide heraus nach unten"
"Slide heraus nach oben"  EffetNote_SlideOutUp
"Slide heraus nach oben"
"Slide hinein von unten"  EffetNote_SlideIntoBelow
"Slide hinein von unten"
"Slide hinein von oben"  EffetNote_SlideIntoAbove
"Slide hinein von oben"
"Ghost Note"  EffetNote_Sugeree
"Ghost Note"
"Akzentuierte Note"  EffetNote_Accentued
"Akzentuierte Note"
"Tote Note"  EffetNote_DeadNote
"Tote Note"
"Vibrato"  EffetNote_Vibrato
"Vibrato"
"Vorschlag..."  EffetNote_Appogiature
"Vorschlag"
"piano pianissimo"  Dynamic_ppp
"piano pianissimo"
"Strum abwärts..."  EffetAccord_BrushUp
"Strum abwärts"
"Strum aufwärts..."  EffetAccord_BrushDown
"Strum aufwärts"
"Tapping"  EffetAccord_Tapping
"Tapping"
"Slap"  EffetAccord_Slap
"Slap"
"Pop"  EffetAccord_Pop
"Pop"
"Natürliches Flageolett"  EffetAccord_HarmN
"Natürliches Flageolett"
"Künstliches Flageolett"  EffetAccord_HarmA
"Künstliches Flageolett"
"Let Ring (ausklingen lassen)"  EffetNote_LetRing
"Let Ring (ausklingen lassen)"
"Text..."  Accord_Texte
"Text"
"Akkord..."  Accord_Diagramme
"Akkord"
"Palm Mute"  EffetNote_PM
"Palm Mute"
"Einblenden"  EffetAccord_FadeIn
"Einblenden"
"Dynamik auf den ganzen Schlag"  Dynamic_Accord
"Dynamik auf den ganzen Schlag"
"Als Standarddynamik festlegen"  Dynamic_SetDefault
"Als Standarddynamik festlegen"
"Aufschlag"  EffetAccord_PickStroke_Up
"Aufschlag"
"Abschlag"  EffetAccord_PickStroke_Down
"Abschlag"
"D"  DoigteMG0
"Fingersatz linke Hand"
"1"  DoigteMG1
"Fingersatz linke Hand"
"2"  DoigteMG2
"Fingersatz linke Hand"
"3"  DoigteMG3
"Fingersatz linke Hand"
"4"  DoigteMG4
"Fingersatz linke Hand"
"P"  DoigteMD0
"Fingersatz rechte Hand"
"I"  DoigteMD1
"Fingersatz rechte Hand"
"M"  DoigteMD2
"Fingersatz rechte Hand"
"A"  DoigteMD3
"Fingersatz rechte Hand"
"C"  DoigteMD4
"Fingersatz rechte Hand"
"Staccato"  EffetNote_Staccato
"Staccato"
"Tremolohebel..."  EffetAccord_TremoloBar
"Tremolohebel"
"Triller..."  EffetNote_Trill
"Triller"
"Natürliches Flageolett"  Effet_Note_Harmonic_Nat
"Natürliches Flageolett"
"Künstliches Flageolett (+5)"  Effet_Note_Harmonic_Art5
"Künstliches Flageolett (+5)"
"Künstliches Flageolett (+7)"  Effet_Note_Harmonic_Art7
"Künstliches Flageolett (+7)"
"Künstliches Flageolett (+12)"  Effet_Note_Harmonic_Art12
"Künstliches Flageolett (+12)"
"Getapptes Flageolett"  Effet_Note_Harmonic_Tap
"Getapptes Flageolett"
"Pinch Harmonic"  Effet_Note_Harmonic_Pitch
"Pinch Harmonic"
"Halbflageolett"  Effet_Note_Harmonic_Semi
"Halbflageolett"
"Achtel"  EffetNote_TremoloP1
"Tremolo-Picking"
"Sechzehntel"  EffetNote_TremoloP2
"Tremolo-Picking"
"Zweiunddreißigstel"  EffetNote_TremoloP3
"Tremolo-Picking"
"Taktdauer prüfen"  Tools_CheckBarDuration
"Taktdauer prüfen"
"Let-Ring-Assistent..."  Tools_AssistantLetRing
"Let-Ring-Assistent"
"Palm-Mute-Assistent..."  Tools_AssistantPalmMute
"Palm-Mute-Assistent"
"Dynamik-Assistent..."  Tools_AssistantDynamic
"Dynamik-Assistent"
"Transponieren..."  Tools_Transposer
"Transponieren"
"Schläge neu auf Takte verteilen"  Tools_Redecouper
"Schläge neu auf Takte verteilen"
"Takte auffüllen oder kürzen"  Tools_CompleterReduire
"Takte auffüllen oder kürzen"
"Automatischer Fingersatz..."  Tools_PlacementAuto
"Automatischer Fingersatz"
"Schlagzeug-Assistent"  Tools_PercussionAssistant
"Schlagzeug-Assistent"
"Tempotrainer..."  Tools_SpeedTrainer
"Tempotrainer"
"Digitales Stimmgerät..."  Tools_GuitarTuner
"Digitales Stimmgerät"
"Tonleitern..."  Tools_Scales
"Tonleitern"
"Tonart..."  Mesure_KeySignature
"Tonart"
"Taktart..."  Mesure_Signature
"Taktart"
"Wiederholungsbeginn"  Mesure_RenvDeb
"Wiederholungsbeginn"
"Volta-Klammern..."  Mesure_Repet
"Volta-Klammern"
"Wiederholungsende..."  Mesure_RenvFin
"Wiederholungsende"
"Doppelstrich"  Mesure_DoubleBarre
"Doppelstrich"
"Erster"  Bar_First
"Erster Takt"
"Vorheriger"  Bar_Previous
"Vorheriger Takt"
"Gehe zu..."  Bar_GoTo
"Gehe zu"
"Nächster"  Bar_Next
"Nächster Takt"
"Letzter"  Bar_Last
"Letzter Takt"
"Schlag einfügen"  Beat_Insert
"Schlag einfügen"
"Schlag löschen"  Beat_Delete
"Schlag löschen"
"Schlag bis zum Ende kopieren"  Beat_CopyBeatToTheEnd
"Schlag bis zum Ende kopieren"
"Schlag binden"  Beat_Link
"Schlag binden"
"Note eine Saite höher legen"  Note_MoveUp
"Note eine Saite höher legen"
"Note eine Saite tiefer legen"  Note_MoveDown
"Note eine Saite tiefer legen"
"Einen Halbton höher"  Note_NSUp
"Einen Halbton höher"
"Einen Halbton tiefer"  Note_NSDown
"Einen Halbton tiefer"
"MusicXML..."  Fichier_Export_MusicXML
"MusicXML"
"&PDF..."  Fichier_Export_PDF
"PDF"

// MN_000 : slots 1-11 titles of the main menus: File, Bar, Track, Note, Effects, Markers, Tools, Sound, View, Options, Help; slots 12-28 titles of submenus
MN_000
"&Datei"
"&Takt"
"&Spur"
"&Note"
"&Effekte"
"&Marker"
"E&xtras"
"&Wiedergabe"
"&Ansicht"
"&Optionen"
"&Hilfe"
"Importieren"
"Exportieren"
"Dauer des Schlags"
"Notendauer"
"Fingersatz linke Hand"
"Fingersatz rechte Hand"
"Flageolett"
"Slide"
"Tremolo-Picking"
"Gehe zu"
"Ab Marker abspielen"
"Menüs && Symbolleisten"
"Sprache"
"Sprache der Hilfe"
"&Zuletzt geöffnet"
"Dynamik"
"Geschwindigkeit"

// DLG400_HELP_000 : user manual and volume control; slot 1 manual window caption; slot 2 manual missing; slot 3 volume control missing
DLG400_HELP_000
"Tablomatic-Handbuch"
"Das Handbuch ist nicht installiert."
"Die Lautstärkeregelung „pavucontrol“ ist nicht installiert. Installieren Sie das Paket pavucontrol, um die Lautstärken der Soundkarte einzustellen."
