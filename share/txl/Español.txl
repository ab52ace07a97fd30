// Archivo de idioma de Tablomatic: español.
// Guardado en UTF-8. Un bloque empieza en una línea que solo contiene su identificador; la
// n-ésima línea debajo es la posición n del bloque, y su texto está entre las dos primeras
// comillas rectas. Una línea con un solo - reserva una posición sin texto. Las líneas de
// comentario como esta van encima de cada identificador, después de la última posición del
// bloque anterior, y no contienen comillas rectas. Los textos contienen %s o #1 donde el
// programa pone un valor.
// AUTOMATIC SHORTCUTS queda desactivado: los textos llevan sus propias teclas de acceso &.

// ### PATCH CONFIGURATION ### : slot 1 title of the patch; slots 2-17 names of the 16 General MIDI instrument families; slots 18-33 the program range of each family, first-last
### PATCH CONFIGURATION ###
"Español"
"Piano"
"Percusión cromática"
"Órgano"
"Guitarra"
"Bajo"
"Cuerdas"
"Conjunto"
"Metales"
"Lengüeta"
"Flautas"
"Sintetizador solista"
"Colchón de sintetizador"
"Efectos de sintetizador"
"Instrumentos étnicos"
"Percusión"
"Efectos de sonido"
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
"Asistente de dinámica"
"Compases:"
"a"
"Cuerda"
"Dinámica"
"pianississimo"
"pianissimo"
"piano"
"mezzopiano"
"mezzoforte"
"forte"
"fortissimo"
"fortississimo"
"Seleccione al menos una cuerda."

// DLG300_BEND_000 : bend and tremolo-bar dialogs; slot 1 window caption; slot 2 kind prompt; slot 3 drawing-area prompt; slot 4 note duration label; slots 5-6 Clear and Play buttons; slots 7-11 the five bend kinds; slot 12 warning when the port cannot play the curve; slot 13 the one-tone amount
DLG300_BEND_000
"Tipo de bend"
"Elija el tipo de bend:"
"Haga clic para añadir o quitar puntos (clic derecho = vibrato):"
"Duración de la nota ="
"Borrar"
"Reproducir"
"Bend"
"Bend/Soltar"
"Bend/Soltar/Bend"
"Prebend"
"Prebend/Soltar"
"Este puerto toca bends de un tono como máximo (Configuración MIDI): esta curva no se puede reproducir."
"Tono entero"

// DLG300_TXONLINE_000 : slot 1 title of the update reminder (TXOnline); slots 2-8 preference captions: label, the five reminder periods, automatic check; slots 9-13 reminder messages Mess1TXOnline to Mess5TXOnline
DLG300_TXONLINE_000
"Buscar actualizaciones"
"Recordarme buscar actualizaciones:"
"Nunca"
"Cada 2 semanas"
"Cada mes"
"Cada 3 meses"
"Cada 6 meses"
"Buscar automáticamente"
"Buscando una versión más reciente de Tablomatic..."
"Puede haber una versión más reciente de Tablomatic."
"Su versión de Tablomatic está al día."
"La última búsqueda de actualizaciones fue hace #1 días."
"¿Desea buscar actualizaciones ahora?"

// DLG300_GRACE_000 : grace-note dialog; slot 1 window caption; slots 2-4 note group, dead-note and fret choices; slot 5 transition label; slots 6-9 the four transitions; slots 10-11 duration and dynamic groups; slots 12-19 hints of the eight dynamics; slots 20-22 the three durations; slot 23 Listen; slot 24 Clear
DLG300_GRACE_000
"Nota de adorno"
" Nota "
"Nota muerta: X"
"Traste:"
" Transición "
"Ninguna"
"Slide"
"Bend"
"Hammer-on"
" Duración "
" Dinámica "
"(muy) pianissimo"
"pianissimo"
"piano"
"mezzo piano"
"mezzo forte"
"forte"
"fortissimo"
"(muy) fortissimo"
"Semifusa"
"Fusa"
"Semicorchea"
"Escuchar"
"&Borrar"

// DLG300_IMPA_000 : slot 1 window caption; slot 2 a block with the wrong line count (%s its first line); slot 3 no tablature line found; slot 4 a text tablature whose first block cannot make a track (%s its line count)
DLG300_IMPA_000
"Importar tablatura ASCII"
"El bloque de tablatura que empieza en la línea %s no tiene una línea por cuerda de la pista actual. La importación se detuvo ahí; Deshacer devuelve la pista a su estado anterior."
"No se encontró ninguna línea de tablatura en el texto. La pista no ha cambiado."
"El primer bloque de tablatura tiene %s líneas: una tablatura de texto necesita de 4 a 7 líneas, una por cuerda."

// DLG300_IMPM_000 : slot 1 window caption; the window's other slots follow when it is written
DLG300_IMPM_000
"Importar MIDI"

// DLG300_MARKERS_000 : slot 1 caption of the marker dialog for a new marker; slot 2 caption of the marker list; slots 3-5 the bar, name and colour labels; slot 6 the default name of a new marker; slot 7 caption of the marker dialog for an existing marker; slots 8-9 the list's columns; slots 10-14 the list's buttons; slot 15 the delete question (%s the marker's name)
DLG300_MARKERS_000
"Insertar un marcador"
"Lista de marcadores"
"Compás:"
"Nombre:"
"Color:"
"Sección"
"Editar un marcador"
"Pos."
"Nombre"
"Añadir..."
"Editar..."
"Eliminar"
"Ir"
"&Cerrar"
"¿Eliminar el marcador «%s»?"

// DLG300_MIDISETUP_000 : MIDI setup; slot 1 window caption; slot 2 a port's label (%s its number); slots 3-4 column titles; slot 5 limit box; slots 6-7 sample button and hint; slot 8 two ports on one device; slot 9 the synthesizer's sound font (%s its file); slots 10-11 refresh button and hint
DLG300_MIDISETUP_000
"Configuración MIDI"
"Puerto %s"
"Dispositivo de salida"
"Nombres de instrumentos"
"Limitar las variaciones de altura a un tono"
"Escuchar"
"Escuchar un ejemplo con esta salida"
"Dos puertos no pueden usar el mismo dispositivo de salida."
"SoundFont del sintetizador integrado: %s"
"Actualizar"
"Buscar de nuevo los dispositivos conectados desde el inicio"

// DLG300_PREF_000 : preferences, display page; slot 1 window caption; slots 2-10 spacing; slots 11-18 font rows; slots 19-26 shown items; slots 27-34 colour rows; slots 35-38 diagram size; slots 39-40 sliders; slots 41-46 default, user styles, save, look; slots 47-48 hints of a font row's buttons
DLG300_PREF_000
"Preferencias"
"Espaciado"
"Entre las líneas de la tablatura"
"Entre pentagramas"
"Margen izquierdo"
"Margen derecho"
"Diagramas de acordes"
"Nombres de acordes"
"Textos"
"Grosor de las barras"
"Fuentes"
"Notas"
"Nombres de acordes"
"Textos"
"Compases"
"Números de compás"
"Repeticiones"
"Letra"
"Mostrar"
"Números de compás"
"Diagramas de acordes"
"Nombres de acordes"
"Textos"
"Efectos"
"Ritmo"
"Lista de acordes"
"Colores"
"Diagramas de acordes"
"Líneas"
"Ritmo"
"Efectos"
"Fondo"
"Compases erróneos"
"Selección"
"Tamaño de los diagramas"
"Diagramas pequeños"
"Diagramas medianos"
"Diagramas grandes"
"Proporción rítmica"
"Espaciado de las notas"
"Por defecto"
"Usuario n.º 1"
"Usuario n.º 2"
"Usuario n.º 3"
"Guardar"
"Ver"
"Color de la fuente"
"Elegir la fuente"

// DLG300_SCORE_INFO_000 : slot 1 window caption; slot 2 the information page; slots 3-12 its labels (title, subtitle, artist, album, author, copyright, tab, instructions, notice, triplet feel); slot 13 the lyrics page; slots 14-15 the track and start labels; slot 16 the hint on lyric text; slot 17 the reminder below the lines; slots 18-20 cut, copy, paste; slot 21 the caption of a line page (%s its number)
DLG300_SCORE_INFO_000
"Información de la partitura"
"Información de la partitura"
"Título:"
"Subtítulo:"
"Intérprete:"
"Álbum:"
"Música:"
"Copyright:"
"Tablatura de:"
"Indicaciones:"
"Notas:"
"Swing de tresillo"
"Letra"
"Aplicar a la pista:"
"A partir del compás:"
"Un espacio o un guion termina una sílaba; el texto entre [corchetes] no se canta."
"Si modifica la partitura después de escribir la letra, vuelva aquí y haga clic en Aceptar."
"Cortar"
"Copiar"
"Pegar"
"Línea %s"

// DLG300_TRACK_INFO_000 : slot 1 caption of the track properties; slot 2 caption of the add-track dialog; slots 3-4 the two kinds of track; slots 5-8 the four places; slot 9 the place label
DLG300_TRACK_INFO_000
"Propiedades de la pista"
"Añadir una pista"
"Instrumento"
"Batería"
"Al principio"
"Al final"
"Antes de la pista actual"
"Después de la pista actual"
"Posición"

// DLG400_ASS_PERCU_000 : slot 1 window caption; slot 2 the box that puts the electric snare (40) and bass drum (35) on the kit's buttons
DLG400_ASS_PERCU_000
"Asistente de percusión"
"Usar sonidos electrónicos si existen"

// DLG400_ASS_PM_000 : slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slots 4-5 Yes and No; slots 6-7 the headings of the string and palm-mute columns; slot 8 which notes are left alone; slot 9 no string selected message
DLG400_ASS_PM_000
"Asistente de palm mute"
"Compases:"
"a"
"Sí"
"No"
"Cuerda"
"Palm mute"
"Las notas con bend, slide, hammer-on, staccato, dejar sonar, trino o trémolo no se modifican."
"Seleccione al menos una cuerda."

// DLG400_ASS_TR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_ASS_TR_000
"Transportar"

// DLG400_BRUSH_000 : brush dialog; slot 1 window caption; slot 2 duration group; slot 3 Rasgueado; slot 4 Listen; slots 5-10 the six stroke durations, fastest first
DLG400_BRUSH_000
"Rasgueo"
" Duración del rasgueo "
"Rasgueado"
"Escuchar"
"Garrapatea"
"Semifusa"
"Fusa"
"Semicorchea"
"Corchea"
"Negra"

// DLG400_CHORD_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_CHORD_000
"Acorde"

// DLG400_EXPBMP_000 : slot 1 window caption; slot 2 the message once the image is written (%s the file name); slot 3 the export button; slots 4 and 5 the save dialog's filters (PNG, BMP)
DLG400_EXPBMP_000
"Exportar imagen"
"Se ha guardado el archivo de imagen %s."
"&Exportar"
"Imagen PNG"
"Mapa de bits de Windows"

// DLG400_EXPWAV_000 : slot 1 window caption; the window's other slots follow when it is written
DLG400_EXPWAV_000
"Exportar WAVE"

// DLG400_FRETBOARD_000 : slot 1 window caption; slots 2-6 the display modes; slots 7-9 the scale labels; slots 10-12 the name modes; slots 13-16 the board styles; slot 17 the hint of the mirror button "<--->"; slot 18 the scales button; slot 19 the display menu button
DLG400_FRETBOARD_000
"Mástil"
"Mostrar [Tiempo]"
"Mostrar [Tiempo] + [Compás]"
"Mostrar [Tiempo] + [Diagrama]"
"Mostrar [Tiempo] + [Tiempo siguiente]"
"Mostrar [Tiempo] + [Escala]"
"Mostrar [Nombre de nota]"
"Mostrar [Intervalo]"
"Mostrar [Grado]"
"Sin nombre"
"Nombre para [Tiempo]"
"Nombre para [Tiempo] + [...]"
"Eléctrica"
"Acústica"
"Clásica"
"Básica"
"Invertir el mástil para zurdos"
"Escalas"
"Vista"

// DLG400_KEYBOARD_000 : slot 1 window caption; slots 2-5 the display modes; slot 6 the display menu button; slot 7 the scales button
DLG400_KEYBOARD_000
"Teclado"
"Mostrar [Tiempo]"
"Mostrar [Tiempo] + [Compás]"
"Mostrar [Tiempo] + [Tiempo siguiente]"
"Mostrar [Tiempo] + [Escala]"
"Vista"
"Escalas"

// DLG400_KEYSIGN_000 : slot 1 window caption; slot 2 the mode label; slots 3-4 major and minor; slot 5 the until-the-end choice
DLG400_KEYSIGN_000
"Armadura"
"Modo"
"mayor"
"menor"
"Hasta el final"

// DLG400_MIX_000 : mix-table change dialog; slot 1 window caption; slot 2 explanation; slots 3-10 the parameters instrument, volume, pan, chorus, reverb, phaser, tremolo, tempo; slot 11 the button that unchecks every row; slot 12 All Tracks; slots 13-15 transitions: immediate, one beat, #1 beats
DLG400_MIX_000
"Cambio de mezcla"
"Elija los parámetros que cambian a partir de este tiempo, los nuevos valores y la duración de las transiciones:"
"Instrumento"
"Volumen"
"Panorama"
"Chorus"
"Reverb"
"Phaser"
"Trémolo"
"Tempo"
"Borrar"
"Todas las pistas"
"Inmediatamente"
"1 tiempo"
"#1 tiempos"

// DLG400_MIXER_000 : mixer panel; slots 1-2 caption and hint of the button that makes every gauge column compact; slots 3-4 the same for the button that makes them all wide; slots 5-32 caption and hint of each column: view, solo, mute, name, port, main channel, effects channel, instrument, volume, pan, chorus, reverb, phaser, tremolo
DLG400_MIXER_000
"<"
"Reducir todo"
">"
"Ampliar todo"
"V"
"Ver"
"S"
"Solo"
"M"
"Silenciar"
"Nombre"
"Nombre de la pista"
"Pto."
"Puerto MIDI"
"Ca"
"Canal principal"
"Ca2"
"Canal de efectos"
"Instrumento"
"Instrumento"
"Volumen"
"Volumen"
"Panorama"
"Panorama"
"Chorus"
"Chorus"
"Reverb"
"Reverb"
"Phaser"
"Phaser"
"Trémolo"
"Trémolo"

// DLG400_NEWTUNE_000 : name of a new tuning; slot 1 window caption; slot 2 label of the name
DLG400_NEWTUNE_000
"Nueva afinación"
"Dé un nombre nuevo a esta afinación:"

// DLG400_PREF_000 : preferences, printing page; slot 1 window caption; slots 2-12 proportions and spacing; slots 13-23 margins and area; slots 24-35 font rows; slots 36-49 shown items; slot 50 the preview button
DLG400_PREF_000
"Preferencias"
"Proporciones y espaciado"
"Proporción rítmica"
"Espaciado de las notas"
"Entre pentagramas"
"Textos"
"Nombres de acordes"
"Diagramas de acordes"
"Proporciones generales"
"Autor a tablatura"
"Título a autor"
"Tamaño de los acordes"
"Márgenes (mm)"
"Arriba"
"Izquierda"
"Derecha"
"Abajo"
"Toda la página"
"Zona de impresión elegida:"
"Ancho (%)"
"Alto (%)"
"Centrar la zona"
"Imprimir el borde de la zona"
"Fuentes"
"Título"
"Autor"
"Comentario"
"Números de página"
"Notas"
"Nombres de acordes"
"Textos"
"Compases"
"Diagramas de acordes"
"Repeticiones"
"Letra"
"Mostrar"
"Números de compás"
"Diagramas de acordes"
"Nombres de acordes"
"Textos"
"Efectos"
"Ritmo"
"Lista de acordes"
"Título"
"Comentario"
"Autor"
"Números de página"
"Tresillos, afinación..."
"Bloques negros"
"Vista previa"

// DLG400_SCALES_000 : slot 1 window caption; slot 2 the hint of the listen and note buttons; slot 3 the closed Scale Finder's toggle; slots 4-5 the range labels; slot 6 the find button; slot 7 the close button; slots 8-9 the root and scale list labels; slot 10 the open Scale Finder's toggle
DLG400_SCALES_000
"Escalas"
"Escuchar"
"Buscador de escalas   >>"
"Analizar desde el compás:"
"hasta"
"¡Buscar!"
"&Cerrar"
"Tónica"
"Escala"
"Buscador de escalas   <<"

// DLG400_SCORE_INFO_000 : slot 1 window caption; slot 2 the default information page; slot 3 its explanation
DLG400_SCORE_INFO_000
"Información de la partitura"
"Información predeterminada"
"Escriba aquí la información que recibe por defecto cada partitura nueva."

// DLG400_SEARCHONWEB_000 : web search; slot 1 window caption; slot 2 no browser could be opened (%s the address)
DLG400_SEARCHONWEB_000
"Buscar en la Web"
"No se pudo abrir ningún navegador para: %s"

// DLG400_SPEEDTRAINER_000 : speed trainer; slot 1 window caption; slots 2-6 labels of the first bar, last bar, start tempo, end tempo and tempo step fields
DLG400_SPEEDTRAINER_000
"Entrenador de velocidad"
"Desde el compás"
"Hasta el compás"
"Tempo inicial"
"Tempo final"
"Cambio de tempo tras cada pasada"

// DLG400_TEMPO_000 : tempo dialog; slot 1 window caption; slot 2 label of the tempo field
DLG400_TEMPO_000
"Tempo"
"Pulsaciones por minuto (1-400)"

// DLG400_TRACK_INFO_000 : track properties additions; slot 1 window caption; slot 2 tuning library label; slots 3-4 hints of its add and remove buttons; slot 5 banjo box; slots 6-9 the library's error messages; slot 10 removal question (%s the tuning)
DLG400_TRACK_INFO_000
"Propiedades de la pista"
"&Biblioteca de afinaciones"
"Añadir esta afinación"
"Quitar esta afinación"
"&Banjo: particularidad de la 5.ª cuerda"
"Esta afinación ya está en la biblioteca."
"Dé un nombre a esta afinación."
"Ya existe una afinación con este nombre."
"Seleccione una afinación."
"¿Quitar la afinación %s de la biblioteca?"

// DLG400_TREMOLOBAR_000 : tremolo-bar dialog; slot 1 window caption; slot 2 kind prompt; slots 3-8 the six tremolo-bar kinds
DLG400_TREMOLOBAR_000
"Palanca de trémolo"
"Elija el tipo de palanca de trémolo:"
"Dip"
"Dive"
"Soltar (hacia arriba)"
"Dip invertido"
"Retorno"
"Soltar (hacia abajo)"

// DLG400_TRILL_000 : trill dialog; slot 1 window caption; slots 2-3 trill-note group and fret label; slot 4 period group; slots 5-7 the periods, fastest first
DLG400_TRILL_000
"Trino"
" Nota del trino "
"Traste:"
" Periodo "
"Fusa"
"Semicorchea"
"Corchea"

// DLG400_TUNER_000 : tuner window; slot 1 window caption; slot 2 hint of the exit button; slot 3 the text shown when no sound input exists; slot 4 the frequency heard (#1) and its distance in cents (#2), under the needle
DLG400_TUNER_000
"Afinador digital"
"Cerrar el afinador"
"No se encontró ninguna entrada de sonido. Conecte un micrófono o elija un dispositivo de grabación en los ajustes de sonido del sistema y vuelva a abrir el afinador."
"#1 Hz, #2 cents"

// DLG_000 : slots 1-7 common buttons OK, Cancel, Yes, No, Help, Close, Apply; slots 8-12 message box titles; slot 13 invalid entry message
DLG_000
"&Aceptar"
"&Cancelar"
"&Sí"
"&No"
"A&yuda"
"&Cerrar"
"A&plicar"
"Información"
"Confirmación"
"Advertencia"
"Atención"
"Error"
"Este valor no es válido. Corríjalo y vuelva a intentarlo."

// DLG_ASS_CD_000 : slot 1 check finished message; slot 2 wrong duration message (#1 measure, #2 track)
DLG_ASS_CD_000
"Comprobación terminada: todos los compases tienen la duración correcta."
"El compás #1 de la pista #2 no tiene la duración correcta."

// DLG_ASS_CR_000 : slot 1 question asked before re-splitting the beats of a track at the bar lines; slot 2 question when the re-split beats pass the song's limits (#1 first measure lost)
DLG_ASS_CR_000
"¿Volver a repartir los tiempos de la pista actual en las barras de compás? Las notas que cruzan una barra se cortan en dos y se ligan."
"Los tiempos repartidos no caben en la canción (1024 compases como máximo, 127 tiempos por compás): se perdería todo a partir del compás #1. ¿Repartir de todos modos?"

// DLG_ASS_FG_000 : automatic fingering; slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slot 4 what the placement does
DLG_ASS_FG_000
"Digitación automática"
"Compases:"
"a"
"Elige la cuerda de cada nota de la pista actual en estos compases, prefiriendo posiciones bajas y aperturas pequeñas de la mano."

// DLG_ASS_LR_000 : slot 1 window caption; slot 2 bar range label; slot 3 the word between the two bars; slots 4-5 Yes and No; slots 6-7 the headings of the string and let-ring columns; slot 8 which notes are left alone; slot 9 no string selected message
DLG_ASS_LR_000
"Asistente de dejar sonar"
"Compases:"
"a"
"Sí"
"No"
"Cuerda"
"Dejar sonar"
"Las notas con bend, slide, hammer-on, staccato, palm mute, trino o trémolo no se modifican."
"Seleccione al menos una cuerda."

// DLG_ASS_ST_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_ASS_ST_000
"Entrenador de velocidad"

// DLG_ASS_TR_000 : transposition dialog; slot 1 window caption; slot 2 label of the list of semitones; slot 3 the all-tracks check box
DLG_ASS_TR_000
"Transportar"
"Semitonos:"
"Transportar todas las pistas"

// DLG_BROWSE_000 : slot 1 window caption; slots 2-5 the list's column headers; slots 6-10 the summary labels; slots 11-14 the Close, Scan Subdirectories, stop-the-scan and Play buttons; slots 15-21 the seven jump choices; slot 22 the word after the file count; slot 23 the text before the folder being scanned; slot 24 reading a file; slot 25 the unit of the sizes (thousands of bytes), key Browse-UniteKo; slot 26 the filter label
DLG_BROWSE_000
"Explorador de canciones"
"Nombre"
"Tamaño"
"Modificado"
"Carpeta"
"Título :"
"Autor :"
"Nota :"
"Compases :"
"G/B/D :"
"Cerrar"
"Explorar las subcarpetas"
"Detener la búsqueda"
"Escuchar el archivo seleccionado"
"Sin salto"
"Saltar tras 1 compás"
"Saltar tras 2 compases"
"Saltar tras 5 compases"
"Saltar tras 10 compases"
"Saltar tras 25 compases"
"Saltar al final de la partitura"
"archivos"
"Buscando en"
"Leyendo el archivo..."
"KB"
"Filtro:"

// DLG_BRUSH_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_BRUSH_000
"Rasgueo"

// DLG_CHORD_000 : slot 1 window caption; slots 2-7 labels of root, type, extension, alterations, inversion, bass; slot 8 chord tones box; slots 9-12 search filter label and its Simple, Medium, All; slot 13 found fingerings box; slot 14 omissions warning; slot 15 diagram editor box; slots 16-17 names box and name label; slots 18-19 used and library lists; slots 20-24 chord library messages; slot 25 on-top list; slots 26-28 Use diagram, Fingering, Listen; slot 29 clear button; slots 30-34 list buttons Add, Delete, Replace, Up, Down; slot 35 the user root; slots 36-37 root position and inversion number prefix; slot 38 the list-full message
DLG_CHORD_000
"Acorde"
"Fundamental"
"Tipo"
"Extensión"
"Alteraciones"
"Inversión"
"Bajo"
"Notas del acorde"
"Búsqueda"
"Sencillos"
"Intermedios"
"Todos"
"Digitaciones encontradas"
"Elija las omisiones"
"Diagrama"
"Otros nombres"
"Nombre"
"Usados"
"Mis acordes"
"Dé un nombre al acorde."
"Seleccione el acorde que desea eliminar."
"¿Eliminar el acorde seleccionado?"
"Seleccione el acorde que desea sustituir."
"Seleccione el acorde que desea mover."
"Arriba"
"Usar diagrama"
"Digitación"
"Escuchar"
"Borrar"
"Añadir"
"Eliminar"
"Sustituir"
"Subir"
"Bajar"
"Personal"
"Posición fundamental"
"Inversión "
"Esta lista está llena: elimine un acorde antes de añadir otro."

// DLG_COPY_000 : slot 1 window caption; 2 the range label; 3 the word between the two bars; 4-5 the two track choices; 6 caption when clearing
DLG_COPY_000
"Copiar"
"&Compases:"
"a"
"&Todas las pistas"
"Solo la pista a&ctual"
"Vaciar compases"

// DLG_CUT_000 : slot 1 window caption; slots 2-3 the explanation, joined by a blank
DLG_CUT_000
"Cortar"
"Esta función corta los compases en todas las pistas."
"Para cortar un compás en una sola pista, use las funciones Copiar/Pegar."

// DLG_DIFE_000 : slot 1 window caption; slot 2 the word between the two ending numbers (Repet-A)
DLG_DIFE_000
"Casillas de repetición"
"a"

// DLG_DYNA_000 : slot 1 caption of the dynamics menu; slots 2-9 the eight dynamics, softest first
DLG_DYNA_000
"Dinámica"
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
"Exportar tablatura ASCII"
"Columnas:"
"&Recalcular"
"Im&primir..."
"E&xportar..."
"Cancelar"
"No se puede escribir el archivo. La exportación se ha cancelado."

// DLG_EXPM_000 : slot 1 MIDI export progress caption; slot 2 file not writable message
DLG_EXPM_000
"Exportando a MIDI..."
"No se puede escribir el archivo. Se ha cancelado el guardado."

// DLG_GRACE_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_GRACE_000
"Nota de adorno"

// DLG_IMPA_000 : slot 1 window caption; slot 2 file not readable message; slots 3-4 the open and print buttons; slot 5 the duration label; slots 6-10 the duration modes; slot 11 the dashes label; slot 12 the note under the text; slots 13-14 the import and cancel buttons
DLG_IMPA_000
"Importar tablatura ASCII"
"No se puede leer el archivo. La importación se ha cancelado."
"&Abrir..."
"Im&primir..."
"Duraciones:"
"variable"
"blancas"
"negras"
"corcheas"
"semicorcheas"
"Guiones por negra:"
"Nota: la importación sustituye la pista actual"
"&Importar"
"Cancelar"

// DLG_IMPM_000 : slot 1 window caption; slots 2-9 the window's buttons; slots 10-15 progress and error messages of the MIDI import (slot 15 takes the file format in place of %s); slot 16 no track ticked; slots 17-19 what became of notes that were not placed as the file had them (#1 the count); slot 20 a file too large; slots 21-22 the two ways to import; slots 23-25 the three steps; slots 26-27 the grid labels; slots 28-29 the options; slots 30-33 the grid values; slot 34 the track list label; slot 35 the notes imported (#1 of #2)
DLG_IMPM_000
"Importar MIDI"
"Abrir otro archivo..."
"Marcar todas"
"Desmarcar todas"
"Reproducir las pistas seleccionadas"
"Detener"
"¡Importar!"
"Ocultar ventana"
"Mostrar ventana"
"Buscando pistas..."
"Sin especificar"
"Leyendo la pista"
"Creando la partitura..."
"Buscando la mejor digitación..."
"Los archivos MIDI de formato %s no se pueden importar: solo se admiten los formatos 0 y 1."
"Marque al menos una pista para importar."
"#1 nota(s) descartada(s): más notas simultáneas que cuerdas tiene la pista."
"#1 nota(s) desplazada(s) por octavas al registro del instrumento."
"#1 nota(s) omitida(s): la canción no admite más compases ni tiempos."
"Este archivo MIDI contiene demasiados eventos para importarlo."
"Importación rápida"
"Paso a paso"
"1. Título, tempo y compases"
"2. Añadir una pista"
"3. Importar las pistas marcadas en la pista actual"
"Posiciones redondeadas a:"
"Duraciones redondeadas a:"
"Transponer a la octava inferior"
"Usar 2 canales por pista"
"Blanca"
"Negra"
"Corchea"
"Semicorchea"
"Pistas del archivo MIDI:"
"#1 de #2 notas importadas."

// DLG_INSTR_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_INSTR_000
"Elegir un instrumento"

// DLG_MIX_000 : slot 1 window caption; the window's other slots follow when it is written
DLG_MIX_000
"Cambio de mezcla"

// DLG_PASTE_000 : slot 1 window caption; slots 2-3 the question for a clipboard of one track and of several (#1 the number of bars); 4 the count; 5-7 the three placements; slots 8-10 refused paste messages
DLG_PASTE_000
"Pegar"
"¿Pegar #1 compás(es) de una pista?"
"¿Pegar #1 compás(es) de varias pistas?"
"Número de copias"
"Colocar el portapapeles en la selección"
"Insertar el portapapeles antes de la selección"
"Añadir el portapapeles al final de la partitura"
"Los compases copiados de una pista de batería no se pueden pegar en una pista de instrumento."
"Los compases copiados de una pista de instrumento no se pueden pegar en una pista de batería."
"No se puede pegar: las pistas no tienen el mismo número de cuerdas."

// DLG_PREF_000 : preferences; slot 1 window caption; slots 2-4 the page tabs; slots 5-36 and 38 the general page (groups, boxes, the sound font); slot 37 the status line when values of the settings file were outside their range (%s the keys)
DLG_PREF_000
"Preferencias"
"General"
"Pantalla"
"Impresión"
"Reconocimiento de acordes"
"Añadir siempre el bajo al nombre del acorde"
"Metrónomo"
"Sonido distinto en el primer tiempo"
"Volumen"
"Reproducción"
"Reproducir los efectos"
"Reproducir las repeticiones"
"Música de inicio"
"Sintonía de Tablomatic"
"Archivo wave:"
"Nada"
"Exportar (MIDI)"
"Exportar los efectos"
"Exportar las repeticiones"
"Usar RMTF"
"Desplazamiento durante la reproducción"
"Pentagrama a pentagrama"
"Pantalla a pantalla"
"Posición de reproducción"
"Rectángulo alrededor del tiempo"
"Triángulo sobre el tiempo"
"Notas en color"
"Copia de seguridad automática cada"
"cambios"
"Desactivar Deshacer/Rehacer (ordenadores lentos)"
"Por defecto"
"Archivos wave"
"Sintetizador integrado"
"SoundFont:"
"Polifonía (voces):"
"SoundFonts"
"Valores fuera de rango ajustados: %s"
"Edición"

// DLG_PROP_000 : track properties; slot 1 window caption; slots 2-8 labels (name, colour, strings, tuning, capo, frets, twelve strings); slots 9-12 hints of the listen buttons and of the buttons that step every string; slot 13 the question asked when the tuning changed on a track with notes; slots 14-15 hints of a string's step buttons; slot 16 label of the row that acts on every string; slot 25 string count locked message; slot 26 tuning library write failure (%s the file); slot 27 refused tuning name; slot 28 more tunings for one string count than the list shows (%s the file, #2 the number kept)
DLG_PROP_000
"Propiedades de la pista"
"&Nombre de la pista"
"Colo&r"
"Cuer&das"
"A&finación"
"Ce&jilla"
"N.º de &trastes"
"&12 cuerdas"
"Escuchar esta cuerda"
"Escuchar todas las cuerdas"
"Todas las cuerdas un semitono más alto"
"Todas las cuerdas un semitono más bajo"
"Las cuerdas de esta pista han cambiado. ¿Conservar la altura de sus notas (Sí) o conservar sus trastes (No)?"
"Un semitono más alto"
"Un semitono más bajo"
"Todos"
-
-
-
-
-
-
-
-
"No se puede cambiar el número de cuerdas de esta pista."
"No se puede escribir la biblioteca de afinaciones %s: el cambio no se conserva."
"El nombre de una afinación tiene como máximo 50 caracteres, sin = ni saltos de línea, y no empieza por [, ; ni #."
"La biblioteca de afinaciones %s contiene más afinaciones para este número de cuerdas de las que la lista puede mostrar: solo se muestran las #2 primeras."

// DLG_PRT_000 : slot 1 window caption; slot 2 all pages; slot 3 page range; slot 4 printer setup button; slot 5 the printer's label; slot 6 the printer when the pages go to a PDF file; slot 7 the page range's "to"
DLG_PRT_000
"Imprimir"
"&Todas"
"&Páginas:"
"&Configurar..."
"Impresora:"
"Imprimir a archivo (PDF)"
"a"

// DLG_PRW_000 : slot 1 window caption; slots 2-9 the buttons and the context menu (print, preferences, previous page, next page, zoom in, zoom out, page width, full page); slot 10 the page label (#1 the page, #2 the page count)
DLG_PRW_000
"Vista preliminar"
"Im&primir"
"P&ref."
"Página anterior"
"Página siguiente"
"Ampliar"
"Reducir"
"Ancho de página"
"Página completa"
"Página #1 de #2"

// DLG_REPE_000 : slot 1 window caption; slot 2 the count label
DLG_REPE_000
"Fin de repetición"
"&Número de repeticiones"

// DLG_TIMES_000 : slot 1 window caption; slot 2 the until-the-end choice
DLG_TIMES_000
"Indicación de compás"
"Hasta el final"

// DLG_TXT_000 : slot 1 window caption; slot 2 the text label
DLG_TXT_000
"Texto"
"Texto:"

// FILES_000 : slots 1-10 file messages (#1 is the file name); slots 11-14 file type names of the open and save filters; slots 15-18 captions of the import and export windows; slot 19 a file too large for memory; slots 20-21 the status-bar note after opening a song some of whose values were brought into their ranges (#1 how many; slot 21 for one); slots 22-25 why a file could not be written or read (#1 the file): read-only, disk full, a loop of symbolic links, not a file; slot 26 the automatic backup failed (status bar, #1 the file); slot 27 repeats that unroll past the play order's limit (%s the number of measures)
FILES_000
"¿Desea guardar los cambios de #1?"
"No se encuentra el archivo #1."
"El archivo #1 ya existe."
"¿Desea sustituirlo?"
"Sin título"
"No se puede abrir el archivo."
"Este archivo no es una canción de Tablomatic válida."
"Esta versión de Tablomatic no puede leer canciones de esta versión de archivo."
"No se ha podido escribir el archivo MIDI."
"Este archivo no es un archivo MIDI estándar."
"Canciones de Tablomatic"
"Archivos MIDI"
"Tablaturas ASCII"
"Todos los archivos"
"Importar MIDI"
"Exportar MIDI"
"Importar ASCII"
"Exportar ASCII"
"No hay memoria suficiente para abrir este archivo."
"Se corrigieron #1 valores fuera de rango"
"Se corrigió 1 valor fuera de rango"
"No se puede modificar #1: el archivo o su carpeta es de solo lectura. Use Guardar como para guardar la canción con otro nombre."
"El disco está lleno: no se pudo escribir #1. El archivo en el disco no ha cambiado."
"#1 es un enlace simbólico que apunta a sí mismo: no se ha escrito nada."
"#1 no es un archivo (es una carpeta o un dispositivo) y no puede usarse como canción."
"No se pudo escribir la copia de seguridad automática en #1."
"Las repeticiones de esta canción se despliegan en más de %s compases: se toca hasta ahí."

// GENE300_000 : slots 1-15 track, MIDI port and marker texts; %s takes the value the program puts in; slot 3 is unused
GENE300_000
"Una canción no puede tener más pistas que"
"¿Eliminar la pista %s?"
-
"Ningún dispositivo"
"No se puede abrir la salida MIDI «%s»."
"Puede que otro programa la esté usando: ciérrelo y vuelva a intentarlo."
"Sin lista de instrumentos"
"No se encuentra el archivo de la lista de instrumentos"
"Reproducir desde %s"
"Ir a %s"
"Batería"
"Solo pistas de batería"
"Vinculado con %s"
"Usado por %s"
"Libre"

// GENE400_000 : slots 1-16 messages of file types, start-up, clipboard and exports (%s takes the value); slot 1 clipboard write failure, slot 2 measure limit
GENE400_000
"No se puede escribir el archivo del portapapeles: no se ha cortado nada."
"Una canción no puede tener más compases que"
"Canciones de Tablomatic 3"
"Tablomatic no se cerró correctamente la última vez."
"¿Desea abrir la copia de seguridad automática de la canción en la que estaba trabajando?"
"Tablomatic ya se está ejecutando con esta configuración. Esta ventana no escribirá la copia de seguridad automática ni la configuración."
"Los menús y las barras de herramientas volverán a su posición original la próxima vez que se inicie Tablomatic."
"La exportación WAVE está lista: inicie la reproducción y deténgala cuando haya sonado todo lo que desea."
"Las imágenes solo se pueden exportar en la vista de página."
"No se oirá nada: el sintetizador integrado no tiene salida de sonido (%s). La edición y las exportaciones funcionan con normalidad."
"El portapapeles no contiene nada que se pueda pegar."
"Los compases del portapapeles no encajan en estas pistas: el tipo de pista y el número de cuerdas deben coincidir."
"Se ha guardado el archivo WAVE %s."
"No se puede crear la carpeta %s. Tablomatic se cerrará ahora."
"Mantener visible el compás actual durante la reproducción"
"No se encuentra la fuente de partitura %s: puede que algunos símbolos no se muestren correctamente."

// GENE_000 : slots 7-11 track names and measure states of the status bar; slots 1-6 are unused
GENE_000
-
-
-
-
-
-
"Pista"
"Batería"
"Compás completo"
"Compás demasiado corto"
"Compás demasiado largo"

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
"Ningún marcador"

// MN400_000 : the main window's commands, two slots each in the order of the program's command table: caption (the command's name follows as a label), then hint
MN400_000
"Redonda"  Duree_Accord_Ronde
"Duración del tiempo (+/-)"
"Blanca"  Duree_Accord_Blanche
"Duración del tiempo (+/-)"
"Negra"  Duree_Accord_Noire
"Duración del tiempo (+/-)"
"Corchea"  Duree_Accord_Croche
"Duración del tiempo (+/-)"
"Semicorchea"  Duree_Accord_DCroche
"Duración del tiempo (+/-)"
"Fusa"  Duree_Accord_TCroche
"Duración del tiempo (+/-)"
"Semifusa"  Duree_Accord_QCroche
"Duración del tiempo (+/-)"
"Con puntillo"  Duree_Accord_Pointe
"Tiempo con puntillo (*)"
"Redonda"  Duree_Note_Ronde
"Duración de la nota (Ctrl+'+/-')"
"-3-"  Duree_Accord_Triolet_3
"Tiempo en grupo irregular (/)"
"-5-"  Duree_Accord_Triolet_5
"Tiempo en grupo irregular (/)"
"-6-"  Duree_Accord_Triolet_6
"Tiempo en grupo irregular (/)"
"-7-"  Duree_Accord_Triolet_7
"Tiempo en grupo irregular (/)"
"-9-"  Duree_Accord_Triolet_9
"Tiempo en grupo irregular (/)"
"-10-"  Duree_Accord_Triolet_10
"Tiempo en grupo irregular (/)"
"-11-"  Duree_Accord_Triolet_11
"Tiempo en grupo irregular (/)"
"-12-"  Duree_Accord_Triolet_12
"Tiempo en grupo irregular (/)"
"Blanca"  Duree_Note_Blanche
"Duración de la nota (Ctrl+'+/-')"
"Negra"  Duree_Note_Noire
"Duración de la nota (Ctrl+'+/-')"
"Corchea"  Duree_Note_Croche
"Duración de la nota (Ctrl+'+/-')"
"Semicorchea"  Duree_Note_DCroche
"Duración de la nota (Ctrl+'+/-')"
"Fusa"  Duree_Note_TCroche
"Duración de la nota (Ctrl+'+/-')"
"Semifusa"  Duree_Note_QCroche
"Duración de la nota (Ctrl+'+/-')"
"-13-"  Duree_Accord_Triolet_13
"Tiempo en grupo irregular (/)"
"Con puntillo"  Duree_Note_Pointe
"Nota con puntillo (Ctrl+*)"
"Grupo irregular"  Duree_Note_XTuplet
"Nota en grupo irregular (Ctrl+/)"
"Nota ligada"  Duree_Note_Liee
"Nota ligada"
"Silencio"  Duree_Accord_Silence
"Silencio"
"&Nuevo..."  Fichier_Nouveau
"Nuevo"
"&Abrir..."  Fichier_Ouvrir
"Abrir"
"&Guardar"  Fichier_Enregistrer
"Guardar"
"Guardar &como..."  Fichier_EnregistrerSous
"Guardar como"
"&Información..."  Fichier_Proprietes
"Información de la partitura"
"&MIDI..."  Fichier_Import_MIDI
"Importar MIDI"
"Tablatura &ASCII..."  Fichier_Import_ASCII
"Importar tablatura ASCII"
"&MIDI..."  Fichier_Export_MIDI
"Exportar MIDI"
"Formato Tablomatic 3.0..."  Fichier_Export_TX220
"Exportar en formato Tablomatic 3.0"
"Tablatura &ASCII..."  Fichier_Export_ASCII
"Exportar tablatura ASCII"
"Config&urar impresión..."  Fichier_Imp_Config
"Configurar impresión"
"&Vista preliminar..."  Fichier_Imp_Apercu
"Vista preliminar"
"&Imprimir..."  Fichier_Imprimer
"Imprimir"
"&Salir"  Fichier_Quitter
"Salir"
"Preferencias..."  Options_Preferences
"Preferencias"
"&Explorador..."  Fichier_Parcourir
"Explorador de canciones"
"Buscar en Internet..."  Fichier_SearchOnTheWeb
"Buscar en Internet"
"Archivo WAVE..."  Fichier_Export_WAVE
"Exportar un archivo WAVE"
"Archivo de imagen..."  Fichier_Export_BMP
"Exportar un archivo de imagen"
"Configuración MIDI..."  Options_MIDISetup
"Configuración MIDI"
"Control de volumen..."  Options_ControlVolume
"Control de volumen"
"English"  Options_LangueAide_US
"English"
"Français"  Options_LangueAide_FR
"Français"
"Deutsch"  Options_LangueAide_DE
"Deutsch"
"Índice"  Aide_Index
"Índice"
"Buscar actualizaciones"  Aide_TXOnline
"Buscar actualizaciones"
"Acerca de Tablomatic..."  Aide_APropos
"Acerca de Tablomatic"
"x 0.50"  Tempo_Coef
"Velocidad de reproducción"
"&Reproducir desde la posición actual"  Lecture_JouerPosEC
"Reproducir desde la posición actual (barra espaciadora)"
"Reproducir desde el &principio"  Lecture_JouerDebut
"Reproducir desde el principio (barra espaciadora)"
"Reproducir el &compás actual"  Lecture_JouerMesureEC
"Reproducir el compás actual (barra espaciadora)"
"&Detener"  Lecture_Stop
"Detener (barra espaciadora)"
"Ir al principio"  Lecture_Debut
"Ir al principio"
"Ir al final"  Lecture_Fin
"Ir al final"
"Paso atrás"  Lecture_PasAPas_Ar
"Paso atrás"
"Paso adelante"  Lecture_PasAPas_Av
"Paso adelante"
"Retroceso rápido"  Lecture_RetourRapide
"Retroceso rápido"
"Avance rápido"  Lecture_AvanceRapide
"Avance rápido"
"&Bucle"  Lecture_EnBoucle
"Bucle"
"M&etrónomo"  Lecture_Metronome
"Metrónomo"
"Cuenta previa"  Lecture_CountDown
"Cuenta previa"
"Reproducir al escribir"  Lecture_JouerPendantSaisie
"Reproducir al escribir"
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
"Vista &multipista"  Affichage_Vue_Multipiste
"Vista multipista"
"Desplazamiento &vertical"  Affichage_Scrolling_Vertical
"Desplazamiento vertical"
"Desplazamiento &horizontal"  Affichage_Scrolling_Horizontal
"Desplazamiento horizontal"
"Espaciado regular en el compás editado"  Affichage_Esp_Regulier
"Espaciado regular en el compás editado"
"Proporciones estrictas siempre"  Affichage_Proportions_Strictes
"Proporciones estrictas siempre"
"Intercambiar vistas"  Affichage_PermuterVue
"Intercambiar vistas"
"Mostrar la dinámica"  Affichage_MontrerDynamique
"Mostrar la dinámica"
"Mostrar dejar sonar"  Affichage_MontrerLetRing
"Mostrar dejar sonar"
"Notación estándar"  Affichage_StandardNotation
"Notación estándar"
"Restablecer la posición de menús y barras"  Affichage_ResetToolBars
"Restablecer la posición de menús y barras"
"Personalizar barras de herramientas..."  Affichage_CustomizeToolBars
"Personalizar barras de herramientas"
"Mástil"  Affichage_ToolBar_FretBoard
"Mástil"
"Teclado"  Affichage_ToolBar_KeyBoard
"Teclado"
"Estándar"  Affichage_ToolBar_TBStandard
"Estándar"
"Compás"  Affichage_ToolBar_TBBar
"Compás"
"Nota"  Affichage_ToolBar_TBNote
"Nota"
"Duración del tiempo"  Affichage_ToolBar_TBBeatDuration
"Duración del tiempo"
"Duración de la nota"  Affichage_ToolBar_TBNoteDuration
"Duración de la nota"
"Dinámica"  Affichage_ToolBar_TBDynamic
"Dinámica"
"Efectos"  Affichage_ToolBar_TBEffects
"Efectos"
"Marcadores"  Affichage_ToolBar_TBMarkers
"Marcadores"
"Reproducción"  Affichage_ToolBar_TBPlay
"Reproducción"
"Vista"  Affichage_ToolBar_TBView
"Vista"
"Selector de pistas"  Affichage_ToolBar_TBTrackselector
"Selector de pistas"
"Mostrar todas"  Affichage_ToolBar_All
"Mostrar todas"
"Ocultar todas"  Affichage_ToolBar_None
"Ocultar todas"
"Posiciones predeterminadas"  Affichage_ToolBar_DefaultPosition
"Posiciones predeterminadas"
"Iconos antiguos"  Affichage_TX3Buttons
"Iconos antiguos"
"Estilo plano"  Affichage_XPStyle
"Estilo plano"
"&Deshacer"  Edition_Annuler
"Deshacer"
"&Rehacer"  Edition_Retablir
"Rehacer"
"Cor&tar"  Edition_Couper
"Cortar"
"&Copiar"  Edition_Copier
"Copiar"
"&Pegar"  Edition_Coller
"Pegar"
"Cambio de mezcla..."  Edition_Inserer_MixTableChange
"Insertar un cambio de mezcla"
"Propiedades..."  Track_Properties
"Propiedades de la pista"
"Añadir..."  Track_Insert
"Nueva pista"
"Insertar"  Bar_Insert
"Insertar un compás"
"Vaciar..."  Bar_Clear
"Vaciar compases"
"Eliminar"  Track_Remove
"Eliminar la pista"
"Primera"  Track_First
"Primera pista"
"Anterior"  Track_Previous
"Pista anterior"
"Siguiente"  Track_Next
"Pista siguiente"
"Última"  Track_Last
"Última pista"
"<"  Track_GoToP
"Pista anterior"
"1"  Track_GoTo1
"Pista 1"
"2"  Track_GoTo2
"Pista 2"
"3"  Track_GoTo3
"Pista 3"
"4"  Track_GoTo4
"Pista 4"
"5"  Track_GoTo5
"Pista 5"
"6"  Track_GoTo6
"Pista 6"
"7"  Track_GoTo7
"Pista 7"
"8"  Track_GoTo8
"Pista 8"
">"  Track_GoToN
"Pista siguiente"
"Insertar..."  Marker_Ajouter
"Insertar un marcador"
"Lista..."  Marker_Liste
"Lista de marcadores"
"Anterior"  Marker_AllerPrec
"Ir al marcador anterior"
"Siguiente"  Marker_AllerSuiv
"Ir al marcador siguiente"
"Ir al marcador"  Marker_AllerMarker
"Ir al marcador"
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
"Vibrato amplio"  EffetAccord_WideVibrato
"Vibrato amplio"
"Bend..."  EffetNote_BendType
"Efectos de bend"
"Hammer-on / Pull-off"  EffetNote_HOPO
"Hammer-on / Pull-off"
"Slide con ataque"  EffetNote_ShiftSlide
"Slide con ataque"
"Slide ligado"  EffetNote_LegatoSlide
"Slide ligado"
"Slide de salida hacia abajo"  EffetNote_SlideOutDown
"Slide de salida hacia abajo"
"Slide de salida hacia arriba"  EffetNote_SlideOutUp
"Slide de salida hacia arriba"
"Slide de entrada desde abajo"  EffetNote_SlideIntoBelow
"Slide de entrada desde abajo"
"Slide de entrada desde arriba"  EffetNote_SlideIntoAbove
"Slide de entrada desde arriba"
"Nota fantasma"  EffetNote_Sugeree
"Nota fantasma"
"Nota acentuada"  EffetNote_Accentued
"Nota acentuada"
"Nota muerta"  EffetNote_DeadNote
"Nota muerta"
"Vibrato"  EffetNote_Vibrato
"Vibrato"
"Nota de adorno..."  EffetNote_Appogiature
"Nota de adorno"
"piano pianissimo"  Dynamic_ppp
"piano pianissimo"
"Rasgueo hacia abajo..."  EffetAccord_BrushUp
"Rasgueo hacia abajo"
"Rasgueo hacia arriba..."  EffetAccord_BrushDown
"Rasgueo hacia arriba"
"Tapping"  EffetAccord_Tapping
"Tapping"
"Slap"  EffetAccord_Slap
"Slap"
"Pop"  EffetAccord_Pop
"Pop"
"Armónico natural"  EffetAccord_HarmN
"Armónico natural"
"Armónico artificial"  EffetAccord_HarmA
"Armónico artificial"
"Dejar sonar"  EffetNote_LetRing
"Dejar sonar"
"Texto..."  Accord_Texte
"Texto"
"Acorde..."  Accord_Diagramme
"Acorde"
"Palm mute"  EffetNote_PM
"Palm mute"
"Fundido de entrada"  EffetAccord_FadeIn
"Fundido de entrada"
"Dinámica en todo el tiempo"  Dynamic_Accord
"Dinámica en todo el tiempo"
"Usar como dinámica predeterminada"  Dynamic_SetDefault
"Usar como dinámica predeterminada"
"Púa hacia arriba"  EffetAccord_PickStroke_Up
"Púa hacia arriba"
"Púa hacia abajo"  EffetAccord_PickStroke_Down
"Púa hacia abajo"
"P"  DoigteMG0
"Digitación de la mano izquierda"
"1"  DoigteMG1
"Digitación de la mano izquierda"
"2"  DoigteMG2
"Digitación de la mano izquierda"
"3"  DoigteMG3
"Digitación de la mano izquierda"
"4"  DoigteMG4
"Digitación de la mano izquierda"
"P"  DoigteMD0
"Digitación de la mano derecha"
"I"  DoigteMD1
"Digitación de la mano derecha"
"M"  DoigteMD2
"Digitación de la mano derecha"
"A"  DoigteMD3
"Digitación de la mano derecha"
"C"  DoigteMD4
"Digitación de la mano derecha"
"Staccato"  EffetNote_Staccato
"Staccato"
"Palanca de trémolo..."  EffetAccord_TremoloBar
"Palanca de trémolo"
"Trino..."  EffetNote_Trill
"Trino"
"Armónico natural"  Effet_Note_Harmonic_Nat
"Armónico natural"
"Armónico artificial (+5)"  Effet_Note_Harmonic_Art5
"Armónico artificial (+5)"
"Armónico artificial (+7)"  Effet_Note_Harmonic_Art7
"Armónico artificial (+7)"
"Armónico artificial (+12)"  Effet_Note_Harmonic_Art12
"Armónico artificial (+12)"
"Armónico de tapping"  Effet_Note_Harmonic_Tap
"Armónico de tapping"
"Armónico de púa"  Effet_Note_Harmonic_Pitch
"Armónico de púa"
"Semiarmónico"  Effet_Note_Harmonic_Semi
"Semiarmónico"
"Corcheas"  EffetNote_TremoloP1
"Trémolo de púa"
"Semicorcheas"  EffetNote_TremoloP2
"Trémolo de púa"
"Fusas"  EffetNote_TremoloP3
"Trémolo de púa"
"Comprobar la duración de los compases"  Tools_CheckBarDuration
"Comprobar la duración de los compases"
"Asistente de dejar sonar..."  Tools_AssistantLetRing
"Asistente de dejar sonar"
"Asistente de palm mute..."  Tools_AssistantPalmMute
"Asistente de palm mute"
"Asistente de dinámica..."  Tools_AssistantDynamic
"Asistente de dinámica"
"Transportar..."  Tools_Transposer
"Transportar"
"Volver a repartir los tiempos en compases"  Tools_Redecouper
"Volver a repartir los tiempos en compases"
"Completar o acortar compases"  Tools_CompleterReduire
"Completar o acortar compases"
"Digitación automática..."  Tools_PlacementAuto
"Digitación automática"
"Asistente de percusión"  Tools_PercussionAssistant
"Asistente de percusión"
"Entrenador de velocidad..."  Tools_SpeedTrainer
"Entrenador de velocidad"
"Afinador digital..."  Tools_GuitarTuner
"Afinador digital"
"Escalas..."  Tools_Scales
"Escalas"
"Armadura..."  Mesure_KeySignature
"Armadura"
"Indicación de compás..."  Mesure_Signature
"Indicación de compás"
"Inicio de repetición"  Mesure_RenvDeb
"Inicio de repetición"
"Casillas de repetición..."  Mesure_Repet
"Casillas de repetición"
"Fin de repetición..."  Mesure_RenvFin
"Fin de repetición"
"Doble barra"  Mesure_DoubleBarre
"Doble barra"
"Primero"  Bar_First
"Primer compás"
"Anterior"  Bar_Previous
"Compás anterior"
"Ir a..."  Bar_GoTo
"Ir a"
"Siguiente"  Bar_Next
"Compás siguiente"
"Último"  Bar_Last
"Último compás"
"Insertar tiempo"  Beat_Insert
"Insertar tiempo"
"Eliminar tiempo"  Beat_Delete
"Eliminar tiempo"
"Copiar el tiempo hasta el final"  Beat_CopyBeatToTheEnd
"Copiar el tiempo hasta el final"
"Ligar el tiempo"  Beat_Link
"Ligar el tiempo"
"Pasar la nota a la cuerda superior"  Note_MoveUp
"Pasar la nota a la cuerda superior"
"Pasar la nota a la cuerda inferior"  Note_MoveDown
"Pasar la nota a la cuerda inferior"
"Un semitono más alto"  Note_NSUp
"Un semitono más alto"
"Un semitono más bajo"  Note_NSDown
"Un semitono más bajo"
"MusicXML..."  Fichier_Export_MusicXML
"MusicXML"
"&PDF..."  Fichier_Export_PDF
"PDF"

// MN_000 : slots 1-11 titles of the main menus: File, Bar, Track, Note, Effects, Markers, Tools, Sound, View, Options, Help; slots 12-28 titles of submenus
MN_000
"&Archivo"
"&Compás"
"&Pista"
"&Nota"
"&Efectos"
"&Marcadores"
"&Herramientas"
"&Sonido"
"&Ver"
"O&pciones"
"A&yuda"
"Importar"
"Exportar"
"Duración del tiempo"
"Duración de la nota"
"Digitación de la mano izquierda"
"Digitación de la mano derecha"
"Armónico"
"Slide"
"Trémolo de púa"
"Ir a"
"Reproducir desde el marcador"
"Menús y barras de herramientas"
"Idioma"
"Idioma de la ayuda"
"Abrir &reciente"
"Dinámica"
"Velocidad"

// DLG400_HELP_000 : user manual and volume control; slot 1 manual window caption; slot 2 manual missing; slot 3 volume control missing
DLG400_HELP_000
"Manual de Tablomatic"
"El manual no está instalado."
"El control de volumen «pavucontrol» no está instalado. Instale el paquete pavucontrol para ajustar los volúmenes de la tarjeta de sonido."
