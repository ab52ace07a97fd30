// Tablomatic language patch: English.
// Saved as UTF-8. A block starts at a line holding only its identifier; the n-th line below it
// is the block's slot n, and a slot's text is what stands between its first two double quotes.
// A line of a single - keeps the place of a slot that holds no text. Comment lines such as this
// one stand above each identifier, after the last slot of the block before, so they never
// shift a slot; they hold no double quote. Texts hold %s or #1 where the program puts a value.
// AUTOMATIC SHORTCUTS is left off: the captions carry their own & access keys.

// ### PATCH CONFIGURATION ### : slot 1 title of the patch; slots 2-17 names of the 16 General MIDI instrument families; slots 18-33 the program range of each family, first-last
### PATCH CONFIGURATION ###
"English"
"Piano"
"Chromatic Percussion"
"Organ"
"Guitar"
"Bass"
"Strings"
"Ensemble"
"Brass"
"Reed"
"Pipe"
"Synth Lead"
"Synth Pad"
"Synth Effects"
"Ethnic"
"Percussive"
"Sound Effects"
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
"Dynamic Selector"

// DLG300_BEND_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_BEND_000
"Bend Type"

// DLG300_TXONLINE_000 : slot 1 title of the update reminder (TXOnline); slots 2-8 preference captions: label, the five reminder periods, automatic check; slots 9-13 reminder messages Mess1TXOnline to Mess5TXOnline
DLG300_TXONLINE_000
"Check for Updates"
"Remind me to check for updates:"
"Never"
"Every 2 weeks"
"Every month"
"Every 3 months"
"Every 6 months"
"Check automatically"
"Looking for a newer version of Tablomatic..."
"A newer version of Tablomatic may be available."
"Your version of Tablomatic is up to date."
"You last checked for updates #1 days ago."
"Do you want to check for updates now?"

// DLG300_GRACE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_GRACE_000
"Grace Note"

// DLG300_IMPA_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_IMPA_000
"ASCII Tablature Import"

// DLG300_IMPM_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_IMPM_000
"MIDI Import"

// DLG300_MARKERS_000 : slot 1 caption of the marker dialog; slot 2 caption of the marker list
DLG300_MARKERS_000
"Insert or Edit a Marker"
"Marker List"

// DLG300_MIDISETUP_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_MIDISETUP_000
"MIDI Setup"

// DLG300_PREF_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_PREF_000
"Preferences"

// DLG300_SCORE_INFO_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_SCORE_INFO_000
"Score Information"

// DLG300_TRACK_INFO_000 : slot 1 caption of the track properties; slot 2 caption of the add-track dialog
DLG300_TRACK_INFO_000
"Track Properties"
"Add a Track"

// DLG400_ASS_PERCU_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_ASS_PERCU_000
"Percussion Assistant"

// DLG400_ASS_PM_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_ASS_PM_000
"Palm Mute Selector"

// DLG400_ASS_TR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_ASS_TR_000
"Transpose"

// DLG400_BRUSH_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_BRUSH_000
"Brush"

// DLG400_CHORD_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_CHORD_000
"Chord"

// DLG400_EXPBMP_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_EXPBMP_000
"Image Export"

// DLG400_EXPWAV_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_EXPWAV_000
"Wave Export"

// DLG400_FRETBOARD_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_FRETBOARD_000
"Fretboard"

// DLG400_KEYBOARD_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_KEYBOARD_000
"Keyboard"

// DLG400_KEYSIGN_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_KEYSIGN_000
"Key Signature"

// DLG400_MIX_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_MIX_000
"Mix Table Change Event"

// DLG400_NEWTUNE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_NEWTUNE_000
"New Tuning"

// DLG400_PREF_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_PREF_000
"Preferences"

// DLG400_SCALES_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_SCALES_000
"Scales"

// DLG400_SCORE_INFO_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_SCORE_INFO_000
"Score Information"

// DLG400_SEARCHONWEB_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_SEARCHONWEB_000
"Search the Web"

// DLG400_TRACK_INFO_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_TRACK_INFO_000
"Track Properties"

// DLG400_TREMOLOBAR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_TREMOLOBAR_000
"Tremolo Bar"

// DLG400_TRILL_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_TRILL_000
"Trill"

// DLG_000 : slots 1-7 common buttons OK, Cancel, Yes, No, Help, Close, Apply; slots 8-12 message box titles; slot 13 invalid entry message
DLG_000
"&OK"
"&Cancel"
"&Yes"
"&No"
"&Help"
"&Close"
"&Apply"
"Information"
"Confirmation"
"Warning"
"Caution"
"Error"
"This entry is not valid. Please correct it and try again."

// DLG_ASS_CD_000 : slot 1 check finished message; slot 2 wrong duration message (#1 measure, #2 track)
DLG_ASS_CD_000
"Check complete: every measure has the right duration."
"Measure #1 of track #2 does not have the right duration."

// DLG_ASS_CR_000 : slot 1 question asked before re-splitting the beats of a track at the bar lines; slot 2 question when the re-split beats pass the song's limits (#1 first measure lost)
DLG_ASS_CR_000
"Re-split the beats of the current track at the bar lines? Notes that cross a bar line are cut in two and tied."
"The re-split beats do not fit in the song (at most 1024 measures, 127 beats a measure): everything from measure #1 on would be lost. Re-split anyway?"

// DLG_ASS_FG_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_ASS_FG_000
"Automatic Fingering"

// DLG_ASS_LR_000 : slot 1 window caption; slot 9 no string selected message
DLG_ASS_LR_000
"Let Ring Selector"
-
-
-
-
-
-
-
"Please select at least one string."

// DLG_ASS_ST_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_ASS_ST_000
"Speed Trainer"

// DLG_ASS_TR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_ASS_TR_000
"Transpose"

// DLG_BROWSE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_BROWSE_000
"Song Browser"

// DLG_BRUSH_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_BRUSH_000
"Brush"

// DLG_CHORD_000 : slot 1 window caption; slots 19-24 chord library messages
DLG_CHORD_000
"Chord"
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
"My chords"
"Please give the chord a name."
"Please select the chord to delete."
"Delete the selected chord?"
"Please select the chord to replace."
"Please select the chord to move."

// DLG_COPY_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_COPY_000
"Copy"

// DLG_CUT_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_CUT_000
"Cut"

// DLG_DIFE_000 : slot 1 window caption; slot 2 the word between the two ending numbers (Repet-A)
DLG_DIFE_000
"Alternate Endings"
"to"

// DLG_DYNA_000 : slot 1 caption of the dynamics menu; slots 2-9 the eight dynamics, softest first
DLG_DYNA_000
"Dynamics"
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
"ASCII Tablature Export"
-
-
-
-
-
"The file cannot be written. The export has been cancelled."

// DLG_EXPM_000 : slot 1 MIDI export progress caption; slot 2 file not writable message
DLG_EXPM_000
"Exporting to MIDI..."
"The file cannot be written. Saving has been cancelled."

// DLG_GRACE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_GRACE_000
"Grace Note"

// DLG_IMPA_000 : slot 1 window caption; slot 2 file not readable message
DLG_IMPA_000
"ASCII Tablature Import"
"The file cannot be read. The import has been cancelled."

// DLG_IMPM_000 : slot 1 window caption; slots 10-15 progress and error messages of the MIDI import (slot 15 takes the file format in place of %s)
DLG_IMPM_000
"MIDI Import"
-
-
-
-
-
-
-
-
"Looking for tracks..."
"Not specified"
"Reading track"
"Building the score..."
"Choosing the best fingering..."
"MIDI files of format %s cannot be imported: only formats 0 and 1 are supported."

// DLG_INSTR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_INSTR_000
"Choose an Instrument"

// DLG_MIX_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_MIX_000
"Mix Table Change Event"

// DLG_PASTE_000 : slot 1 window caption; slots 8-10 refused paste messages
DLG_PASTE_000
"Paste"
-
-
-
-
-
-
"Measures copied from a drum track cannot be pasted into an instrument track."
"Measures copied from an instrument track cannot be pasted into a drum track."
"Cannot paste: the tracks do not have the same number of strings."

// DLG_PREF_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_PREF_000
"Preferences"

// DLG_PROP_000 : slot 1 window caption; slot 25 string count locked message
DLG_PROP_000
"Track Properties"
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
"The number of strings of this track cannot be changed."

// DLG_PRT_000 : slot 1 window caption; slot 2 all pages; slot 3 page range; slot 4 printer setup button
DLG_PRT_000
"Print"
"&All"
"&Pages:"
"&Setup..."

// DLG_PRW_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_PRW_000
"Print Preview"

// DLG_REPE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_REPE_000
"Repeat Close"

// DLG_TIMES_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_TIMES_000
"Time Signature"

// DLG_TXT_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_TXT_000
"Text"

// FILES_000 : slots 1-10 file messages (#1 is the file name); slots 11-14 file type names of the open and save filters; slots 15-18 captions of the import and export windows; slot 19 a file too large for memory
FILES_000
"Do you want to save the changes to #1?"
"The file #1 cannot be found."
"The file #1 already exists."
"Do you want to replace it?"
"Untitled"
"The file cannot be opened."
"This file is not a valid Tablomatic song."
"This version of Tablomatic cannot read songs of this file version."
"The MIDI file could not be written."
"This file is not a standard MIDI file."
"Tablomatic songs"
"MIDI files"
"ASCII tablatures"
"All files"
"MIDI Import"
"MIDI Export"
"ASCII Import"
"ASCII Export"
"There is not enough memory to open this file."

// GENE300_000 : slots 1-15 track, MIDI port and marker texts; %s takes the value the program puts in; slot 3 is unused
GENE300_000
"A song cannot hold more tracks than"
"Delete track %s?"
-
"No device"
"The MIDI output “%s” cannot be opened."
"Another program may be using it: close that program, then try again."
"No instrument list"
"Instrument list file not found"
"Play from %s"
"Go to %s"
"Drum kit"
"Drum tracks only"
"Linked with %s"
"Used by %s"
"Free"

// GENE400_000 : slots 1-16 messages of file types, start-up, clipboard and exports (%s takes the value); slot 1 clipboard write failure, slot 2 measure limit
GENE400_000
"The clipboard file cannot be written: nothing has been cut."
"A song cannot hold more measures than"
"Tablomatic 3 songs"
"Tablomatic was not closed properly the last time it ran."
"Do you want to open the automatic backup of the song you were working on?"
"Tablomatic is already running on these settings. This window will not write the automatic backup or the settings."
"Menus and toolbars will return to their original positions the next time Tablomatic starts."
"The wave export is ready: start playback, and stop it when everything you want has been played."
"Images can only be exported in page view."
"Nothing can be heard: the built-in synthesizer has no sound output (%s). Editing and exports work as usual."
"The clipboard holds nothing that can be pasted."
"The measures in the clipboard do not fit these tracks: the kind of track and the number of strings must match."
"The wave file %s has been written."
"The folder %s cannot be created. Tablomatic will now close."
"Keep the Current Bar Viewable when Playing"
"The score font %s was not found: some symbols of the score may not be displayed correctly."

// GENE_000 : slots 7-11 track names and measure states of the status bar; slots 1-6 are unused
GENE_000
-
-
-
-
-
-
"Track"
"Drums"
"Measure complete"
"Measure too short"
"Measure too long"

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
"No marker"

// MN400_000 : slots belong to the main window's commands
MN400_000
-

// MN_000 : slots 1-11 titles of the main menus: File, Bar, Track, Note, Effects, Markers, Tools, Sound, View, Options, Help; later slots belong to the main window's commands
MN_000
"&File"
"&Bar"
"&Track"
"&Note"
"&Effects"
"&Markers"
"T&ools"
"&Sound"
"&View"
"O&ptions"
"&Help"
