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

// DLG300_ASS_DY_000 : slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slots 4-5 the headings of the string and dynamic columns; slots 6-13 hints of the eight dynamics, ppp first; slot 14 no string selected message
DLG300_ASS_DY_000
"Dynamic Selector"
"Bar Range :"
"to"
"String"
"Dynamic"
"(very) pianissimo"
"pianissimo"
"piano"
"mezzo-piano"
"mezzo-forte"
"forte"
"fortissimo"
"(very) fortissimo"
"Please select at least one string."

// DLG300_BEND_000 : bend and tremolo-bar dialogs; slot 1 window caption; slot 2 kind prompt; slot 3 drawing-area prompt; slot 4 note duration label; slots 5-6 Clear and Play buttons; slots 7-11 the five bend kinds; slot 12 warning when the port cannot play the curve; slot 13 the one-tone amount
DLG300_BEND_000
"Bend Type"
"Select the bend type :"
"Click to add or remove some points (right click = vibratos) :"
"Note duration ="
"Clear"
"Play"
"Bend"
"Bend/Release"
"Bend/Release/Bend"
"PreBend"
"PreBend/Release"
"This port plays bends of one tone at most (MIDI Setup): this curve cannot be played."
"Full"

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

// DLG300_GRACE_000 : grace-note dialog; slot 1 window caption; slots 2-4 note group, dead-note and fret choices; slot 5 transition label; slots 6-9 the four transitions; slots 10-11 duration and dynamic groups; slots 12-19 hints of the eight dynamics; slots 20-22 the three durations; slot 23 Listen; slot 24 Clear
DLG300_GRACE_000
"Grace Note"
" Note "
"Dead note : X"
"Fret :"
" Transition "
"None"
"Slide"
"Bend"
"Hammer"
" Duration "
" Dynamic "
"(very) pianissimo"
"pianissimo"
"piano"
"mezzo piano"
"mezzo forte"
"forte"
"fortissimo"
"(very) fortissimo"
"64th"
"32nd"
"16th"
"Listen"
"&Clear"

// DLG300_IMPA_000 : slot 1 window caption; slot 2 a block with the wrong line count (%s its first line); slot 3 no tablature line found; slot 4 a text tablature whose first block cannot make a track (%s its line count)
DLG300_IMPA_000
"ASCII Tablature Import"
"The tablature block that starts on line %s does not have one line per string of the current track. The import stopped there; Undo brings the track back."
"No tablature line was found in the text. The track is unchanged."
"The first tablature block has %s lines: a text tablature needs 4 to 7 lines, one per string."

// DLG300_IMPM_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_IMPM_000
"MIDI Import"

// DLG300_MARKERS_000 : slot 1 caption of the marker dialog for a new marker; slot 2 caption of the marker list; slots 3-5 the bar, name and colour labels; slot 6 the default name of a new marker; slot 7 caption of the marker dialog for an existing marker; slots 8-9 the list's columns; slots 10-14 the list's buttons; slot 15 the delete question (%s the marker's name)
DLG300_MARKERS_000
"Insert a Marker"
"Marker List"
"Bar:"
"Name:"
"Color:"
"Section"
"Edit a Marker"
"Pos"
"Name"
"Add..."
"Edit..."
"Delete"
"Go"
"&Close"
"Delete the marker “%s”?"

// DLG300_MIDISETUP_000 : MIDI setup; slot 1 window caption; slot 2 a port's label (%s its number); slots 3-4 column titles; slot 5 limit box; slots 6-7 sample button and hint; slot 8 two ports on one device; slot 9 the synthesizer's sound font (%s its file); slots 10-11 refresh button and hint
DLG300_MIDISETUP_000
"MIDI Setup"
"Port %s"
"Output device"
"Instrument names"
"Limit pitch variations to one tone"
"Sample"
"Play a sample with this output"
"Two ports cannot use the same output device."
"Built-in synthesizer's sound font: %s"
"Refresh"
"Look again for devices plugged in since the program started"

// DLG300_PREF_000 : preferences, display page; slot 1 window caption; slots 2-10 spacing; slots 11-18 font rows; slots 19-26 shown items; slots 27-34 colour rows; slots 35-38 diagram size; slots 39-40 sliders; slots 41-46 default, user styles, save, look; slots 47-48 hints of a font row's buttons
DLG300_PREF_000
"Preferences"
"Spacing"
"Between tablature lines"
"Between staves"
"Left margin"
"Right margin"
"Chord diagrams"
"Chord names"
"Texts"
"Beam thickness"
"Fonts"
"Notes"
"Chord names"
"Texts"
"Time signatures"
"Measure numbers"
"Repeats"
"Lyrics"
"Show"
"Measure numbers"
"Chord diagrams"
"Chord names"
"Texts"
"Effects"
"Rhythm"
"List of chords"
"Colours"
"Chord diagrams"
"Lines"
"Rhythm"
"Effects"
"Background"
"Wrong bars"
"Selection"
"Diagram size"
"Small diagrams"
"Medium diagrams"
"Large diagrams"
"Rhythm. proportion"
"Notes spacing"
"Default"
"User #1"
"User #2"
"User #3"
"Save"
"Look"
"Font colour"
"Choose the font"

// DLG300_SCORE_INFO_000 : slot 1 window caption; slot 2 the information page; slots 3-12 its labels (title, subtitle, artist, album, author, copyright, tab, instructions, notice, triplet feel); slot 13 the lyrics page; slots 14-15 the track and start labels; slot 16 the hint on lyric text; slot 17 the reminder below the lines; slots 18-20 cut, copy, paste; slot 21 the caption of a line page (%s its number)
DLG300_SCORE_INFO_000
"Score Information"
"Score Information"
"Title:"
"Subtitle:"
"Artist:"
"Album:"
"Music by:"
"Copyright:"
"Tab by:"
"Instructions:"
"Notice:"
"Triplet Feel"
"Lyrics"
"Apply on Track:"
"Start from Bar:"
"A blank or a hyphen ends a syllable; text in [brackets] is not sung."
"If you modify the score after entering the lyrics, go back here and click OK."
"Cut"
"Copy"
"Paste"
"Line %s"

// DLG300_TRACK_INFO_000 : slot 1 caption of the track properties; slot 2 caption of the add-track dialog; slots 3-4 the two kinds of track; slots 5-8 the four places; slot 9 the place label
DLG300_TRACK_INFO_000
"Track Properties"
"Add a Track"
"Instrument"
"Drums"
"First"
"Last"
"Before the current track"
"After the current track"
"Position"

// DLG400_ASS_PERCU_000 : slot 1 window caption; slot 2 the box that puts the electric snare (40) and bass drum (35) on the kit's buttons
DLG400_ASS_PERCU_000
"Percussion Assistant"
"Use Electric Sounds when exist"

// DLG400_ASS_PM_000 : slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slots 4-5 Yes and No; slots 6-7 the headings of the string and palm-mute columns; slot 8 which notes are left alone; slot 9 no string selected message
DLG400_ASS_PM_000
"Palm Mute Selector"
"Bar Range :"
"to"
"Yes"
"No"
"String"
"Palm Mute"
"Notes with a bend, a slide, a hammer-on, staccato, let ring, a trill or tremolo picking are left as they are."
"Please select at least one string."

// DLG400_ASS_TR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_ASS_TR_000
"Transpose"

// DLG400_BRUSH_000 : brush dialog; slot 1 window caption; slot 2 duration group; slot 3 Rasgueado; slot 4 Listen; slots 5-10 the six stroke durations, fastest first
DLG400_BRUSH_000
"Brush"
" Brush Duration "
"Rasgueado"
"Listen"
"128th"
"64th"
"32nd"
"16th"
"8th"
"Quarter"

// DLG400_CHORD_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_CHORD_000
"Chord"

// DLG400_EXPBMP_000 : slot 1 window caption; slot 2 the message once the image is written (%s the file name); slot 3 the export button; slots 4 and 5 the save dialog's filters (PNG, BMP)
DLG400_EXPBMP_000
"Image Export"
"The image file %s has been written."
"&Export!"
"PNG image"
"Windows bitmap"

// DLG400_EXPWAV_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_EXPWAV_000
"Wave Export"

// DLG400_FRETBOARD_000 : slot 1 window caption; slots 2-6 the display modes; slots 7-9 the scale labels; slots 10-12 the name modes; slots 13-16 the board styles; slot 17 the hint of the mirror button "<--->"; slot 18 the scales button; slot 19 the display menu button
DLG400_FRETBOARD_000
"Fretboard"
"Show [Beat]"
"Show [Beat] + [Bar]"
"Show [Beat] + [Diagram]"
"Show [Beat] + [Next Beat]"
"Show [Beat] + [Scale]"
"Show [Note Name]"
"Show [Interval]"
"Show [Degre]"
"No Name"
"Name for [Beat]"
"Name for [Beat] + [...]"
"Electric"
"Acoustic"
"Classic"
"Basic"
"Mirror the board for a left-handed player"
"Scales"
"Display"

// DLG400_KEYBOARD_000 : slot 1 window caption; slots 2-5 the display modes; slot 6 the display menu button; slot 7 the scales button
DLG400_KEYBOARD_000
"Keyboard"
"Show [Beat]"
"Show [Beat] + [Bar]"
"Show [Beat] + [Next Beat]"
"Show [Beat] + [Scale]"
"Display"
"Scales"

// DLG400_KEYSIGN_000 : slot 1 window caption; slot 2 the mode label; slots 3-4 major and minor; slot 5 the until-the-end choice
DLG400_KEYSIGN_000
"Key Signature"
"Mode"
"major"
"minor"
"Until the end"

// DLG400_MIX_000 : mix-table change dialog; slot 1 window caption; slot 2 explanation; slots 3-10 the parameters instrument, volume, pan, chorus, reverb, phaser, tremolo, tempo; slot 11 the button that unchecks every row; slot 12 All Tracks; slots 13-15 transitions: immediate, one beat, #1 beats
DLG400_MIX_000
"Mix Table Change Event"
"Choose the parameter(s) to change from this beat, the new value(s) and the duration(s) to apply the transition(s) :"
"Instrument"
"Volume"
"Pan"
"Chorus"
"Reverb"
"Phaser"
"Tremolo"
"Tempo"
"Clear"
"All Tracks"
"Immediately"
"1 beat"
"#1 beats"

// DLG400_MIXER_000 : mixer panel; slots 1-2 caption and hint of the button that makes every gauge column compact; slots 3-4 the same for the button that makes them all wide; slots 5-32 caption and hint of each column: view, solo, mute, name, port, main channel, effects channel, instrument, volume, pan, chorus, reverb, phaser, tremolo
DLG400_MIXER_000
"<"
"Reduce All"
">"
"Expand All"
"V"
"View"
"S"
"Solo"
"M"
"Mute"
"Name"
"Track Name"
"Port"
"MIDI Port"
"Ch"
"Main Channel"
"Ch2"
"Effect Channel"
"Instrument"
"Instrument"
"Volume"
"Volume"
"Pan"
"Pan"
"Chorus"
"Chorus"
"Reverb"
"Reverb"
"Phaser"
"Phaser"
"Tremolo"
"Tremolo"

// DLG400_NEWTUNE_000 : name of a new tuning; slot 1 window caption; slot 2 label of the name
DLG400_NEWTUNE_000
"New Tuning"
"Define a new name for this tuning:"

// DLG400_PREF_000 : preferences, printing page; slot 1 window caption; slots 2-12 proportions and spacing; slots 13-23 margins and area; slots 24-35 font rows; slots 36-49 shown items; slot 50 the preview button
DLG400_PREF_000
"Preferences"
"Proportions and spacing"
"Rhythm. proportion"
"Notes spacing"
"Between staves"
"Texts"
"Chord names"
"Chord diagrams"
"Global proportions"
"Author to tablature"
"Title to author"
"Chord size"
"Margins (mm)"
"Top"
"Left"
"Right"
"Bottom"
"Full page printing area"
"Selected printing area :"
"Width (%)"
"Height (%)"
"Center the area"
"Print border area"
"Fonts"
"Title"
"Author"
"Comment"
"Page numbers"
"Notes"
"Chord names"
"Texts"
"Time signatures"
"Chord diagrams"
"Repeats"
"Lyrics"
"Show"
"Measure numbers"
"Chord diagrams"
"Chord names"
"Texts"
"Effects"
"Rhythm"
"List of chords"
"Title"
"Comment"
"Author"
"Page numbers"
"Triplet feel, tuning..."
"Black blocks"
"Preview"

// DLG400_SCALES_000 : slot 1 window caption; slot 2 the hint of the listen and note buttons; slot 3 the closed Scale Finder's toggle; slots 4-5 the range labels; slot 6 the find button; slot 7 the close button; slots 8-9 the root and scale list labels; slot 10 the open Scale Finder's toggle
DLG400_SCALES_000
"Scales"
"Listen"
"Scale Finder   >>"
"Analyse from Bar:"
"to"
"Find!"
"&Close"
"Root"
"Scale"
"Scale Finder   <<"

// DLG400_SCORE_INFO_000 : slot 1 window caption; slot 2 the default information page; slot 3 its explanation
DLG400_SCORE_INFO_000
"Score Information"
"Default Information"
"Enter here the information a new score gets by default."

// DLG400_SEARCHONWEB_000 : web search; slot 1 window caption; slot 2 no browser could be opened (%s the address)
DLG400_SEARCHONWEB_000
"Search the Web"
"No web browser could be opened for: %s"

// DLG400_SPEEDTRAINER_000 : speed trainer; slot 1 window caption; slots 2-6 labels of the first bar, last bar, start tempo, end tempo and tempo step fields
DLG400_SPEEDTRAINER_000
"Speed Trainer"
"From bar"
"To bar"
"Start tempo"
"End tempo"
"Tempo change after each pass"

// DLG400_TEMPO_000 : tempo dialog; slot 1 window caption; slot 2 label of the tempo field
DLG400_TEMPO_000
"Tempo"
"Beats per minute (1-400)"

// DLG400_TRACK_INFO_000 : track properties additions; slot 1 window caption; slot 2 tuning library label; slots 3-4 hints of its add and remove buttons; slot 5 banjo box; slots 6-9 the library's error messages; slot 10 removal question (%s the tuning)
DLG400_TRACK_INFO_000
"Track Properties"
"Tuning &library"
"Add this Tuning"
"Remove this Tuning"
"&Banjo 5th string specificity"
"This tuning is already in the library."
"Please give a name to this tuning."
"A tuning of this name already exists."
"Please select a tuning."
"Remove the tuning %s from the library?"

// DLG400_TREMOLOBAR_000 : tremolo-bar dialog; slot 1 window caption; slot 2 kind prompt; slots 3-8 the six tremolo-bar kinds
DLG400_TREMOLOBAR_000
"Tremolo Bar"
"Select the Tremolo Bar type :"
"Dip"
"Dive"
"Release (up)"
"Inverted Dip"
"Return"
"Release (down)"

// DLG400_TRILL_000 : trill dialog; slot 1 window caption; slots 2-3 trill-note group and fret label; slot 4 period group; slots 5-7 the periods, fastest first
DLG400_TRILL_000
"Trill"
" Trill Note "
"Fret:"
" Period "
"32nd"
"16th"
"8th"

// DLG400_TUNER_000 : tuner window; slot 1 window caption; slot 2 hint of the exit button; slot 3 the text shown when no sound input exists; slot 4 the frequency heard (#1) and its distance in cents (#2), under the needle
DLG400_TUNER_000
"Digital Guitar Tuner"
"Close the Digital Tuner"
"No sound input was found. Connect a microphone or choose a recording device in the system's sound settings, then open the tuner again."
"#1 Hz, #2 cents"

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

// DLG_ASS_FG_000 : automatic fingering; slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slot 4 what the placement does
DLG_ASS_FG_000
"Automatic Fingering"
"Bar Range :"
"to"
"Chooses the string of every note of the current track in these bars, preferring low positions and small stretches of the hand."

// DLG_ASS_LR_000 : slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slots 4-5 Yes and No; slots 6-7 the headings of the string and let-ring columns; slot 8 which notes are left alone; slot 9 no string selected message
DLG_ASS_LR_000
"Let Ring Selector"
"Bar Range :"
"to"
"Yes"
"No"
"String"
"Let Ring"
"Notes with a bend, a slide, a hammer-on, staccato, palm mute, a trill or tremolo picking are left as they are."
"Please select at least one string."

// DLG_ASS_ST_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_ASS_ST_000
"Speed Trainer"

// DLG_ASS_TR_000 : transposition dialog; slot 1 window caption; slot 2 label of the list of semitones; slot 3 the all-tracks check box
DLG_ASS_TR_000
"Transpose"
"Semitones :"
"Transpose all tracks"

// DLG_BROWSE_000 : slot 1 window caption; slots 2-5 the list's column headers; slots 6-10 the summary labels; slots 11-14 the Close, Scan Subdirectories, stop-the-scan and Play buttons; slots 15-21 the seven jump choices; slot 22 the word after the file count; slot 23 the text before the folder being scanned; slot 24 reading a file; slot 25 the unit of the sizes (thousands of bytes), key Browse-UniteKo; slot 26 the filter label
DLG_BROWSE_000
"Song Browser"
"Name"
"Size"
"Modified"
"Directory"
"Title :"
"Author :"
"Note :"
"Bars :"
"G/B/D :"
"Close"
"Scan Subdirectories"
"Stop the scan"
"Play the Selected File"
"No jump"
"Jump after 1 bar"
"Jump after 2 bars"
"Jump after 5 bars"
"Jump after 10 bars"
"Jump after 25 bars"
"Jump after the score"
"files"
"Scanning"
"Reading the file..."
"KB"
"Filter:"

// DLG_BRUSH_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_BRUSH_000
"Brush"

// DLG_CHORD_000 : slot 1 window caption; slots 2-7 labels of root, type, extension, alterations, inversion, bass; slot 8 chord tones box; slots 9-12 search filter label and its Simple, Medium, All; slot 13 found fingerings box; slot 14 omissions warning; slot 15 diagram editor box; slots 16-17 names box and name label; slots 18-19 used and library lists; slots 20-24 chord library messages; slot 25 on-top list; slots 26-28 Use diagram, Fingering, Listen; slot 29 clear button; slots 30-34 list buttons Add, Delete, Replace, Up, Down; slot 35 the user root; slots 36-37 root position and inversion number prefix; slot 38 the list-full message
DLG_CHORD_000
"Chord"
"Root"
"Type"
"Extension"
"Alterations"
"Inversion"
"Bass"
"Chord tones"
"Search"
"Simple"
"Medium"
"All"
"Fingerings found"
"Please choose omissions"
"Diagram"
"Different names"
"Name"
"Used"
"My chords"
"Please give the chord a name."
"Please select the chord to delete."
"Delete the selected chord?"
"Please select the chord to replace."
"Please select the chord to move."
"On top"
"Use diagram"
"Fingering"
"Listen"
"Clear"
"Add"
"Delete"
"Replace"
"Up"
"Down"
"User"
"Root"
"Inversion #"
"This list is full: delete a chord before adding another."

// DLG_COPY_000 : slot 1 window caption; 2 the range label; 3 the word between the two bars; 4-5 the two track choices; 6 caption when clearing
DLG_COPY_000
"Copy"
"&Bars:"
"to"
"&All tracks"
"&Current track only"
"Clear Bars"

// DLG_CUT_000 : slot 1 window caption; slots 2-3 the explanation, joined by a blank
DLG_CUT_000
"Cut"
"This function cuts the bars on all tracks."
"To cut a bar on only one track, use the Copy/Paste functions."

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

// DLG_EXPA_000 : slot 1 window caption; slot 2 the column count label; slots 3-6 the buttons (recompute, print, export, cancel); slot 7 file not writable message
DLG_EXPA_000
"ASCII Tablature Export"
"Columns:"
"&Recompute"
"&Print..."
"E&xport..."
"Cancel"
"The file cannot be written. The export has been cancelled."

// DLG_EXPM_000 : slot 1 MIDI export progress caption; slot 2 file not writable message
DLG_EXPM_000
"Exporting to MIDI..."
"The file cannot be written. Saving has been cancelled."

// DLG_GRACE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_GRACE_000
"Grace Note"

// DLG_IMPA_000 : slot 1 window caption; slot 2 file not readable message; slots 3-4 the open and print buttons; slot 5 the duration label; slots 6-10 the duration modes; slot 11 the dashes label; slot 12 the note under the text; slots 13-14 the import and cancel buttons
DLG_IMPA_000
"ASCII Tablature Import"
"The file cannot be read. The import has been cancelled."
"&Open..."
"&Print..."
"Durations:"
"variable"
"half notes"
"quarter notes"
"eighth notes"
"sixteenth notes"
"Dashes for a quarter note:"
"Note: the import replaces the current track"
"&Import"
"Cancel"

// DLG_IMPM_000 : slot 1 window caption; slots 2-9 the window's buttons; slots 10-15 progress and error messages of the MIDI import (slot 15 takes the file format in place of %s); slot 16 no track ticked; slots 17-19 what became of notes that were not placed as the file had them (#1 the count); slot 20 a file too large; slots 21-22 the two ways to import; slots 23-25 the three steps; slots 26-27 the grid labels; slots 28-29 the options; slots 30-33 the grid values; slot 34 the track list label; slot 35 the notes imported (#1 of #2)
DLG_IMPM_000
"MIDI Import"
"Open another file..."
"Tick all"
"Untick all"
"Play the selected tracks"
"Stop"
"Import !"
"Hide Window"
"Show Window"
"Looking for tracks..."
"Not specified"
"Reading track"
"Building the score..."
"Choosing the best fingering..."
"MIDI files of format %s cannot be imported: only formats 0 and 1 are supported."
"Tick at least one track to import."
"#1 note(s) dropped: more notes at once than the track has strings to play them."
"#1 note(s) moved by octaves into the instrument's range."
"#1 note(s) left out: the song cannot hold more bars or beats."
"This MIDI file holds too many events to be imported."
"Quick importation"
"Step by step"
"1. Title, tempo and time signatures"
"2. Add a track"
"3. Import the ticked tracks onto the current track"
"Positions rounded to:"
"Durations rounded to:"
"Transpose to the lower octave"
"Use 2 channels per track"
"Half note"
"Quarter note"
"Eighth note"
"Sixteenth note"
"Tracks of the MIDI file:"
"#1 of #2 notes imported."

// DLG_INSTR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_INSTR_000
"Choose an Instrument"

// DLG_MIX_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_MIX_000
"Mix Table Change Event"

// DLG_PASTE_000 : slot 1 window caption; slots 2-3 the question for a clipboard of one track and of several (#1 the number of bars); 4 the count; 5-7 the three placements; slots 8-10 refused paste messages
DLG_PASTE_000
"Paste"
"Paste #1 bar(s) of one track?"
"Paste #1 bar(s) of several tracks?"
"Number of pastings"
"Place the clipboard at the selection"
"Insert the clipboard before the selection"
"Add the clipboard at the end of the score"
"Measures copied from a drum track cannot be pasted into an instrument track."
"Measures copied from an instrument track cannot be pasted into a drum track."
"Cannot paste: the tracks do not have the same number of strings."

// DLG_PREF_000 : preferences; slot 1 window caption; slots 2-4 the page tabs; slots 5-36 and 38 the general page (groups, boxes, the sound font); slot 37 the status line when values of the settings file were outside their range (%s the keys)
DLG_PREF_000
"Preferences"
"General"
"Display"
"Printing"
"Chord recognition"
"Always add the bass to chord names"
"Metronome"
"Different sound on the first beat"
"Volume"
"Play"
"Play effects"
"Play repeats"
"Starting music"
"Tablomatic jingle"
"Wave file:"
"Nothing"
"Export (MIDI)"
"Export effects"
"Export repeats"
"Use RMTF"
"Scrolling mode during playing"
"Staff per staff"
"Screen per screen"
"Playing position"
"Rectangle around the beat"
"Triangle above the beat"
"Notes in colour"
"Automatic backup every"
"changes"
"Disable Undo/Redo (slow computers)"
"Default"
"Wave files"
"Built-in synthesizer"
"SoundFont:"
"Polyphony (voices):"
"Sound fonts"
"Values outside their range were brought into it: %s"
"Editing"

// DLG_PROP_000 : track properties; slot 1 window caption; slots 2-8 labels (name, colour, strings, tuning, capo, frets, twelve strings); slots 9-12 hints of the listen buttons and of the buttons that step every string; slot 13 the question asked when the tuning changed on a track with notes; slots 14-15 hints of a string's step buttons; slot 16 label of the row that acts on every string; slot 25 string count locked message; slot 26 tuning library write failure (%s the file); slot 27 refused tuning name; slot 28 more tunings for one string count than the list shows (%s the file, #2 the number kept)
DLG_PROP_000
"Track Properties"
"&Name of the track"
"Colo&r"
"Strin&gs"
"T&uning"
"Ca&po"
"Nb &frets"
"&12 strings"
"Listen to this string"
"Listen to every string"
"Every string a semitone up"
"Every string a semitone down"
"The strings of this track have changed. Keep the pitch of its notes (Yes), or keep their frets (No)?"
"A semitone up"
"A semitone down"
"All"
-
-
-
-
-
-
-
-
"The number of strings of this track cannot be changed."
"The tuning library %s cannot be written: the change is not kept."
"A tuning name holds at most 50 characters, without = or a line break, and does not begin with [, ; or #."
"The tuning library %s holds more tunings for this number of strings than the list can show: only the first #2 are listed."

// DLG_PRT_000 : slot 1 window caption; slot 2 all pages; slot 3 page range; slot 4 printer setup button; slot 5 the printer's label; slot 6 the printer when the pages go to a PDF file; slot 7 the page range's "to"
DLG_PRT_000
"Print"
"&All"
"&Pages:"
"&Setup..."
"Printer:"
"Print to File (PDF)"
"to"

// DLG_PRW_000 : slot 1 window caption; slots 2-9 the buttons and the context menu (print, preferences, previous page, next page, zoom in, zoom out, page width, full page); slot 10 the page label (#1 the page, #2 the page count)
DLG_PRW_000
"Print Preview"
"&Print"
"P&ref."
"Previous page"
"Next page"
"Zoom In"
"Zoom Out"
"Page width"
"Full page"
"Page #1 of #2"

// DLG_REPE_000 : slot 1 window caption; slot 2 the count label
DLG_REPE_000
"Repeat Close"
"&Number of repeats"

// DLG_TIMES_000 : slot 1 window caption; slot 2 the until-the-end choice
DLG_TIMES_000
"Time Signature"
"Until the end"

// DLG_TXT_000 : slot 1 window caption; slot 2 the text label
DLG_TXT_000
"Text"
"Text:"

// FILES_000 : slots 1-10 file messages (#1 is the file name); slots 11-14 file type names of the open and save filters; slots 15-18 captions of the import and export windows; slot 19 a file too large for memory; slots 20-21 the status-bar note after opening a song some of whose values were brought into their ranges (#1 how many; slot 21 for one); slots 22-25 why a file could not be written or read (#1 the file): read-only, disk full, a loop of symbolic links, not a file; slot 26 the automatic backup failed (status bar, #1 the file); slot 27 repeats that unroll past the play order's limit (%s the number of measures)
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
"#1 values out of range were corrected"
"1 value out of range was corrected"
"You may not change #1: the file or its folder is read-only. Use Save As to save the song under another name."
"The disk is full: #1 could not be written. The file on disk is unchanged."
"#1 is a symbolic link that leads back to itself: nothing has been written."
"#1 is not a file (a folder or a device) and cannot be used as a song."
"The automatic backup could not be written to #1."
"The repeats of this song unroll into more than %s measures: it is played up to there."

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
"No markers"

// MN400_000 : the main window's commands, two slots each in the order of the program's command table: caption (the command's name follows as a label), then hint
MN400_000
"Whole Note"  Duree_Accord_Ronde
"Beat Duration (+/-)"
"Half Note"  Duree_Accord_Blanche
"Beat Duration (+/-)"
"Quarter Note"  Duree_Accord_Noire
"Beat Duration (+/-)"
"Eighth Note"  Duree_Accord_Croche
"Beat Duration (+/-)"
"Sixteenth Note"  Duree_Accord_DCroche
"Beat Duration (+/-)"
"Thirty-second Note"  Duree_Accord_TCroche
"Beat Duration (+/-)"
"Sixty-fourth Note"  Duree_Accord_QCroche
"Beat Duration (+/-)"
"Dotted"  Duree_Accord_Pointe
"Dotted Beat (*)"
"Whole Note"  Duree_Note_Ronde
"Note Duration (Ctrl+'+/-')"
"-3-"  Duree_Accord_Triolet_3
"X-Tuplet Beat (/)"
"-5-"  Duree_Accord_Triolet_5
"X-Tuplet Beat (/)"
"-6-"  Duree_Accord_Triolet_6
"X-Tuplet Beat (/)"
"-7-"  Duree_Accord_Triolet_7
"X-Tuplet Beat (/)"
"-9-"  Duree_Accord_Triolet_9
"X-Tuplet Beat (/)"
"-10-"  Duree_Accord_Triolet_10
"X-Tuplet Beat (/)"
"-11-"  Duree_Accord_Triolet_11
"X-Tuplet Beat (/)"
"-12-"  Duree_Accord_Triolet_12
"X-Tuplet Beat (/)"
"Half Note"  Duree_Note_Blanche
"Note Duration (Ctrl+'+/-')"
"Quarter Note"  Duree_Note_Noire
"Note Duration (Ctrl+'+/-')"
"Eighth Note"  Duree_Note_Croche
"Note Duration (Ctrl+'+/-')"
"Sixteenth Note"  Duree_Note_DCroche
"Note Duration (Ctrl+'+/-')"
"Thirty-second Note"  Duree_Note_TCroche
"Note Duration (Ctrl+'+/-')"
"Sixty-fourth Note"  Duree_Note_QCroche
"Note Duration (Ctrl+'+/-')"
"-13-"  Duree_Accord_Triolet_13
"X-Tuplet Beat (/)"
"Dotted"  Duree_Note_Pointe
"Dotted Note (Ctrl+*)"
"X-Tuplet"  Duree_Note_XTuplet
"X-Tuplet Note (Ctrl+/)"
"Link Note"  Duree_Note_Liee
"Link Note"
"Rest"  Duree_Accord_Silence
"Rest"
"&New..."  Fichier_Nouveau
"New"
"&Open..."  Fichier_Ouvrir
"Open"
"&Save"  Fichier_Enregistrer
"Save"
"Save &As..."  Fichier_EnregistrerSous
"Save As"
"&Information..."  Fichier_Proprietes
"Score Information"
"&MIDI..."  Fichier_Import_MIDI
"MIDI"
"&ASCII Tab..."  Fichier_Import_ASCII
"ASCII Tab"
"&MIDI..."  Fichier_Export_MIDI
"MIDI"
"Tablomatic 3.0 format..."  Fichier_Export_TX220
"Tablomatic 3.0 format"
"&ASCII Tab..."  Fichier_Export_ASCII
"ASCII Tab"
"Print Set&up..."  Fichier_Imp_Config
"Print Setup"
"Print Previe&w..."  Fichier_Imp_Apercu
"Print Preview"
"&Print..."  Fichier_Imprimer
"Print"
"E&xit"  Fichier_Quitter
"Exit"
"Preferences..."  Options_Preferences
"Preferences"
"&Browser..."  Fichier_Parcourir
"Browser"
"Search on the Web..."  Fichier_SearchOnTheWeb
"Search on the Web"
"WAVE File..."  Fichier_Export_WAVE
"WAVE File"
"Image File..."  Fichier_Export_BMP
"Image File"
"MIDI Setup..."  Options_MIDISetup
"MIDI Setup"
"Volume Control..."  Options_ControlVolume
"Volume Control"
"English"  Options_LangueAide_US
"English"
"Français"  Options_LangueAide_FR
"Français"
"Deutsch"  Options_LangueAide_DE
"Deutsch"
"Index"  Aide_Index
"Index"
"Check for Updates"  Aide_TXOnline
"Check for Updates"
"About Tablomatic..."  Aide_APropos
"About Tablomatic"
"x 0.50"  Tempo_Coef
"Playback Speed"
"&Play from the Current Position"  Lecture_JouerPosEC
"Play from the Current Position (Spacebar)"
"Play from the &Beginning"  Lecture_JouerDebut
"Play from the Beginning (Spacebar)"
"Play the Current B&ar"  Lecture_JouerMesureEC
"Play the Current Bar (Spacebar)"
"&Stop"  Lecture_Stop
"Stop (Spacebar)"
"Go to the Beginning"  Lecture_Debut
"Go to the Beginning"
"Go to the End"  Lecture_Fin
"Go to the End"
"Step Back"  Lecture_PasAPas_Ar
"Step Back"
"Step Forward"  Lecture_PasAPas_Av
"Step Forward"
"Fast Back"  Lecture_RetourRapide
"Fast Back"
"Fast Forward"  Lecture_AvanceRapide
"Fast Forward"
"&Loop"  Lecture_EnBoucle
"Loop"
"M&etronome"  Lecture_Metronome
"Metronome"
"Count Down"  Lecture_CountDown
"Count Down"
"Play while Entering"  Lecture_JouerPendantSaisie
"Play while Entering"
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
"&Multitrack View"  Affichage_Vue_Multipiste
"Multitrack View"
"&Vertical Scrolling"  Affichage_Scrolling_Vertical
"Vertical Scrolling"
"&Horizontal Scrolling"  Affichage_Scrolling_Horizontal
"Horizontal Scrolling"
"Regular Spacing in Edited Bar"  Affichage_Esp_Regulier
"Regular Spacing in Edited Bar"
"Always Strict Proportions"  Affichage_Proportions_Strictes
"Always Strict Proportions"
"Permute View"  Affichage_PermuterVue
"Permute View"
"Show Dynamics"  Affichage_MontrerDynamique
"Show Dynamics"
"Show Let Ring"  Affichage_MontrerLetRing
"Show Let Ring"
"Standard Notation"  Affichage_StandardNotation
"Standard Notation"
"Reset Menus && ToolBars Position"  Affichage_ResetToolBars
"Reset Menus & ToolBars Position"
"Customize ToolBars..."  Affichage_CustomizeToolBars
"Customize ToolBars"
"Fretboard"  Affichage_ToolBar_FretBoard
"Fretboard"
"Keyboard"  Affichage_ToolBar_KeyBoard
"Keyboard"
"Standard"  Affichage_ToolBar_TBStandard
"Standard"
"Bar"  Affichage_ToolBar_TBBar
"Bar"
"Note"  Affichage_ToolBar_TBNote
"Note"
"Beat Duration"  Affichage_ToolBar_TBBeatDuration
"Beat Duration"
"Note Duration"  Affichage_ToolBar_TBNoteDuration
"Note Duration"
"Dynamic"  Affichage_ToolBar_TBDynamic
"Dynamic"
"Effects"  Affichage_ToolBar_TBEffects
"Effects"
"Markers"  Affichage_ToolBar_TBMarkers
"Markers"
"Play"  Affichage_ToolBar_TBPlay
"Play"
"View"  Affichage_ToolBar_TBView
"View"
"Track Selector"  Affichage_ToolBar_TBTrackselector
"Track Selector"
"Show All"  Affichage_ToolBar_All
"Show All"
"Hide All"  Affichage_ToolBar_None
"Hide All"
"Default Positions"  Affichage_ToolBar_DefaultPosition
"Default Positions"
"Older Toolbar Pictures"  Affichage_TX3Buttons
"Older Toolbar Pictures"
"Flat Style"  Affichage_XPStyle
"Flat Style"
"&Undo"  Edition_Annuler
"Undo"
"&Redo"  Edition_Retablir
"Redo"
"&Cut"  Edition_Couper
"Cut"
"C&opy"  Edition_Copier
"Copy"
"&Paste"  Edition_Coller
"Paste"
"Mix Table Change Event..."  Edition_Inserer_MixTableChange
"Insert a Mix Table Change Event"
"Properties..."  Track_Properties
"Track Properties"
"Add..."  Track_Insert
"New track"
"Insert"  Bar_Insert
"Insert"
"Clear..."  Bar_Clear
"Clear"
"Delete"  Track_Remove
"Delete"
"First"  Track_First
"First"
"Previous"  Track_Previous
"Previous"
"Next"  Track_Next
"Next"
"Last"  Track_Last
"Last"
"<"  Track_GoToP
"Previous Track"
"1"  Track_GoTo1
"Track 1"
"2"  Track_GoTo2
"Track 2"
"3"  Track_GoTo3
"Track 3"
"4"  Track_GoTo4
"Track 4"
"5"  Track_GoTo5
"Track 5"
"6"  Track_GoTo6
"Track 6"
"7"  Track_GoTo7
"Track 7"
"8"  Track_GoTo8
"Track 8"
">"  Track_GoToN
"Next Track"
"Insert..."  Marker_Ajouter
"Insert a Marker"
"List..."  Marker_Liste
"Marker List"
"Previous"  Marker_AllerPrec
"Go to the Previous Marker"
"Next"  Marker_AllerSuiv
"Go to the Next Marker"
"Go to Marker"  Marker_AllerMarker
"Go to Marker"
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
"Wide Vibrato"  EffetAccord_WideVibrato
"Wide Vibrato"
"Bend Type..."  EffetNote_BendType
"Bend Type Effects"
"Hammer On / Pull Off"  EffetNote_HOPO
"Hammer On / Pull Off"
"Shift Slide"  EffetNote_ShiftSlide
"Shift Slide"
"Legato Slide"  EffetNote_LegatoSlide
"Legato Slide"
"Slide Out of Downwards"  EffetNote_SlideOutDown
"Slide Out of Downwards"
"Slide Out of Upwards"  EffetNote_SlideOutUp
"Slide Out of Upwards"
"Slide Into from Below"  EffetNote_SlideIntoBelow
"Slide Into from Below"
"Slide Into from Above"  EffetNote_SlideIntoAbove
"Slide Into from Above"
"Ghost Note"  EffetNote_Sugeree
"Ghost Note"
"Accentuated Note"  EffetNote_Accentued
"Accentuated Note"
"Dead Note"  EffetNote_DeadNote
"Dead Note"
"Vibrato"  EffetNote_Vibrato
"Vibrato"
"Grace Note..."  EffetNote_Appogiature
"Grace Note"
"piano pianissimo"  Dynamic_ppp
"piano pianissimo"
"Brush Down..."  EffetAccord_BrushUp
"Brush Down"
"Brush Up..."  EffetAccord_BrushDown
"Brush Up"
"Tapping"  EffetAccord_Tapping
"Tapping"
"Slap"  EffetAccord_Slap
"Slap"
"Pop"  EffetAccord_Pop
"Pop"
"Natural Harmonic"  EffetAccord_HarmN
"Natural Harmonic"
"Artificial Harmonic"  EffetAccord_HarmA
"Artificial Harmonic"
"Let Ring"  EffetNote_LetRing
"Let Ring"
"Text..."  Accord_Texte
"Text"
"Chord..."  Accord_Diagramme
"Chord"
"Palm Mute"  EffetNote_PM
"Palm Mute"
"Fade In"  EffetAccord_FadeIn
"Fade In"
"Dynamic on the Whole Beat"  Dynamic_Accord
"Dynamic on the Whole Beat"
"Set as Default Dynamic"  Dynamic_SetDefault
"Set as Default Dynamic"
"Pickstroke Up"  EffetAccord_PickStroke_Up
"Pickstroke Up"
"Pickstroke Down"  EffetAccord_PickStroke_Down
"Pickstroke Down"
"T"  DoigteMG0
"Left Hand Fingering"
"1"  DoigteMG1
"Left Hand Fingering"
"2"  DoigteMG2
"Left Hand Fingering"
"3"  DoigteMG3
"Left Hand Fingering"
"4"  DoigteMG4
"Left Hand Fingering"
"T"  DoigteMD0
"Right Hand Fingering"
"I"  DoigteMD1
"Right Hand Fingering"
"M"  DoigteMD2
"Right Hand Fingering"
"A"  DoigteMD3
"Right Hand Fingering"
"O"  DoigteMD4
"Right Hand Fingering"
"Staccato"  EffetNote_Staccato
"Staccato"
"Tremolo Bar..."  EffetAccord_TremoloBar
"Tremolo Bar"
"Trill..."  EffetNote_Trill
"Trill"
"Natural Harmonic"  Effet_Note_Harmonic_Nat
"Natural Harmonic"
"Artificial Harmonic (+5)"  Effet_Note_Harmonic_Art5
"Artificial Harmonic (+5)"
"Artificial Harmonic (+7)"  Effet_Note_Harmonic_Art7
"Artificial Harmonic (+7)"
"Artificial Harmonic (+12)"  Effet_Note_Harmonic_Art12
"Artificial Harmonic (+12)"
"Tapped Harmonic"  Effet_Note_Harmonic_Tap
"Tapped Harmonic"
"Pitch Harmonic"  Effet_Note_Harmonic_Pitch
"Pitch Harmonic"
"Semi Harmonic"  Effet_Note_Harmonic_Semi
"Semi Harmonic"
"Eighth"  EffetNote_TremoloP1
"Tremolo Picking"
"Sixteenth"  EffetNote_TremoloP2
"Tremolo Picking"
"Thirty-second"  EffetNote_TremoloP3
"Tremolo Picking"
"Check Bar Duration"  Tools_CheckBarDuration
"Check Bar Duration"
"Let Ring Selector..."  Tools_AssistantLetRing
"Let Ring Selector"
"Palm Mute Selector..."  Tools_AssistantPalmMute
"Palm Mute Selector"
"Dynamics Selector..."  Tools_AssistantDynamic
"Dynamics Selector"
"Transpose..."  Tools_Transposer
"Transpose"
"Split Beats into Bars Again"  Tools_Redecouper
"Split Beats into Bars Again"
"Complete or Shorten Bars"  Tools_CompleterReduire
"Complete or Shorten Bars"
"Automatic Fingering..."  Tools_PlacementAuto
"Automatic Fingering"
"Percussion Assistant"  Tools_PercussionAssistant
"Percussion Assistant"
"Speed Trainer..."  Tools_SpeedTrainer
"Speed Trainer"
"Digital Guitar Tuner..."  Tools_GuitarTuner
"Digital Guitar Tuner"
"Scales..."  Tools_Scales
"Scales"
"Key Signature..."  Mesure_KeySignature
"Key Signature"
"Time Signature..."  Mesure_Signature
"Time Signature"
"Repeat Open"  Mesure_RenvDeb
"Repeat Open"
"Alternate Endings..."  Mesure_Repet
"Alternate Endings"
"Repeat Close..."  Mesure_RenvFin
"Repeat Close"
"Double Bar"  Mesure_DoubleBarre
"Double Bar"
"First"  Bar_First
"First Bar"
"Previous"  Bar_Previous
"Previous Bar"
"Go To..."  Bar_GoTo
"Go To"
"Next"  Bar_Next
"Next Bar"
"Last"  Bar_Last
"Last Bar"
"Insert Beat"  Beat_Insert
"Insert Beat"
"Delete Beat"  Beat_Delete
"Delete Beat"
"Copy Beat to the End"  Beat_CopyBeatToTheEnd
"Copy Beat to the End"
"Link Beat"  Beat_Link
"Link Beat"
"Move Note Up a String"  Note_MoveUp
"Move Note Up a String"
"Move Note Down a String"  Note_MoveDown
"Move Note Down a String"
"Up to one semitone"  Note_NSUp
"Up to one semitone"
"Down to one semitone"  Note_NSDown
"Down to one semitone"
"MusicXML..."  Fichier_Export_MusicXML
"MusicXML"
"&PDF..."  Fichier_Export_PDF
"PDF"

// MN_000 : slots 1-11 titles of the main menus: File, Bar, Track, Note, Effects, Markers, Tools, Sound, View, Options, Help; slots 12-28 titles of submenus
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
"Import"
"Export"
"Beat Duration"
"Note Duration"
"Left Hand Fingering"
"Right Hand Fingering"
"Harmonic"
"Slide"
"Tremolo Picking"
"Go To"
"Play from the Marker"
"Menus && Toolbars"
"Language"
"Help Language"
"Open &Recent"
"Dynamics"
"Speed"

// DLG400_HELP_000 : user manual and volume control; slot 1 manual window caption; slot 2 manual missing; slot 3 volume control missing
DLG400_HELP_000
"Tablomatic Manual"
"The manual is not installed."
"The volume control “pavucontrol” is not installed. Install the package pavucontrol to set the volumes of the sound card."
