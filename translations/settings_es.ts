<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="29"/>
        <source>Shows how to set the jumpers of the USB-PELLIX4 four-channel USB serial board</source>
        <translation>Muestra cómo colocar los jumpers de la tarjeta serie USB de cuatro canales USB-PELLIX4</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="36"/>
        <source>Usage: %1 [options]
%2.

Options:
  -h, --help          Displays this help and exits.
  -v, --version       Displays the version and exits.
  --list-modes        Prints the seven modes, one a line, and exits.
  --mode NAME         Prints how to set a channel's jumpers to the mode NAME,
                      with a text drawing of both jumper blocks, and exits.
  --card FILE         Writes the jumper card, one page, as a PDF to FILE and
                      exits.
  --channel L=NAME    With --card: channel L (A, B, C or D) takes the mode NAME;
                      may be repeated. Channels not named take RS 232 Mode.

A mode NAME is any of --list-modes, in English or in the user's language, or
the beginning of only one of them; case, spaces, dashes and the word "Mode"
do not matter ("rs485 two wire-term", "rs422"). These options need no
display. Wrong use ends with exit code 2, a file that cannot be written with
exit code 1.

</source>
        <translation>Uso: %1 [opciones]
%2.

Opciones:
  -h, --help          Muestra esta ayuda y termina.
  -v, --version       Muestra la versión y termina.
  --list-modes        Muestra los siete modos, uno por línea, y termina.
  --mode NOMBRE       Muestra cómo colocar los jumpers de un canal para el modo
                      NOMBRE, con un dibujo en texto de los dos bloques de
                      jumpers, y termina.
  --card ARCHIVO      Escribe la ficha de jumpers, una página, en PDF en
                      ARCHIVO, y termina.
  --channel L=NOMBRE  Con --card: el canal L (A, B, C o D) toma el modo NOMBRE;
                      se puede repetir. Los canales no nombrados toman el
                      Modo RS 232.

Un NOMBRE de modo es cualquiera de --list-modes, en inglés o en el idioma del
usuario, o el comienzo de uno solo de ellos; no importan las mayúsculas, los
espacios, los guiones ni la palabra «Modo» («rs485 2 hilos-term», «rs422»).
Estas opciones no necesitan pantalla. Un uso incorrecto termina con el código
de salida 2, un archivo que no se puede escribir con el código de salida 1.

</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="84"/>
        <source>--list-modes, --mode and --card cannot be combined: choose one.</source>
        <translation>--list-modes, --mode y --card no se pueden combinar: elija una.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="86"/>
        <source>--channel sets a channel of the card: it needs --card FILE.</source>
        <translation>--channel ajusta un canal de la ficha: necesita --card ARCHIVO.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="96"/>
        <source>--card needs the name of the PDF file to write.</source>
        <translation>--card necesita el nombre del archivo PDF que se va a escribir.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="103"/>
        <source>'--channel %1' names no channel: give L=NAME, where L is A, B, C or D.</source>
        <translation>«--channel %1» no nombra ningún canal: indique L=NOMBRE, donde L es A, B, C o D.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="115"/>
        <source>Try '%1 --help' for more information.
</source>
        <translation>Pruebe «%1 --help» para más información.
</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="142"/>
        <source>Unexpected argument '%1'.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="68"/>
        <source>Qt's standard options, such as -platform, -display and -style, are accepted as well.

The guide places its popups itself, which only X11 allows. Unless -platform or
QT_QPA_PLATFORM chooses otherwise, it runs on X11 whenever an X server is offered
(DISPLAY), also inside a Wayland session, and on Wayland only without one; there,
the compositor places its windows and popups.
</source>
        <translation>Las opciones estándar de Qt, como -platform, -display y -style, también se
aceptan.

La guía coloca ella misma sus ventanas emergentes, lo que solo permite X11.
Salvo que -platform o QT_QPA_PLATFORM elijan otra cosa, funciona en X11 siempre
que se ofrezca un servidor X (DISPLAY), también dentro de una sesión Wayland, y
en Wayland solo si no lo hay; allí el compositor coloca sus ventanas y sus
ventanas emergentes.
</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="85"/>
        <source>%1: on Wayland, as chosen, the compositor places the popups, not the guide.</source>
        <translation>%1: en Wayland, como se ha elegido, el compositor coloca las ventanas emergentes, no la guía.</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="89"/>
        <source>%1: no X server to run on, so the Wayland compositor places the popups, not the guide.</source>
        <translation>%1: no hay ningún servidor X, así que el compositor de Wayland coloca las ventanas emergentes, no la guía.</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_windows.cpp" line="19"/>
        <source>Qt's standard options, such as -platform and -style, are accepted as well.

At a command prompt, "Settings" runs Settings.com, which runs Settings.exe in
the prompt's console and waits for it: the prompt gets its output and its exit
code (%ERRORLEVEL%, $LASTEXITCODE). Without --list-modes, --mode or --card it
opens the guide and waits until it is closed. Arguments are read in Unicode.
The console shows every character; output redirected to a file or a pipe is
UTF-8.
</source>
        <translation>Las opciones estándar de Qt, como -platform y -style, también se aceptan.

En un símbolo del sistema, «Settings» ejecuta Settings.com, que ejecuta
Settings.exe en la consola del símbolo del sistema y lo espera: este recibe su
salida y su código de salida (%ERRORLEVEL%, $LASTEXITCODE). Sin --list-modes,
--mode ni --card, abre la guía y espera a que se cierre. Los argumentos se leen
en Unicode. La consola muestra todos los caracteres; la salida redirigida a un
archivo o a una tubería está en UTF-8.
</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="28"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="52"/>
        <source>%1: '%2' could be any of these modes:</source>
        <translation>%1: «%2» puede ser cualquiera de estos modos:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="53"/>
        <source>%1: '%2' (%3) could be any of these modes:</source>
        <translation>%1: «%2» (%3) puede ser cualquiera de estos modos:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="57"/>
        <source>'%1'</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="60"/>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="61"/>
        <source>%1: there is no mode '%2'. Did you mean %3?</source>
        <translation>%1: no existe el modo «%2». ¿Quería decir %3?</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="62"/>
        <source>%1: there is no mode '%2' (%3). Did you mean %4?</source>
        <translation>%1: no existe el modo «%2» (%3). ¿Quería decir %4?</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="66"/>
        <source>%1: there is no mode '%2'. The modes are:</source>
        <translation>%1: no existe el modo «%2». Los modos son:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="67"/>
        <source>%1: there is no mode '%2' (%3). The modes are:</source>
        <translation>%1: no existe el modo «%2» (%3). Los modos son:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="151"/>
        <source>%1: channel %2 is given two modes, '%3' and '%4': give it one.
</source>
        <translation>%1: el canal %2 recibe dos modos, «%3» y «%4»: indique solo uno.
</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="163"/>
        <source>%1: the card could not be written to %2: %3
</source>
        <translation>%1: no se pudo escribir la ficha en %2: %3
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2.

Options:
  -h, --help          Displays this help and exits.
  -v, --version       Displays the version and exits.
  --list-modes        Prints the seven modes, one a line, and exits.
  --mode NAME         Prints how to set a channel's jumpers to the mode NAME,
                      with a text drawing of both jumper blocks, and exits.
  --card FILE         Writes the jumper card, one page, as a PDF to FILE and
                      exits.
  --channel L=NAME    With --card: channel L (A, B, C or D) takes the mode NAME;
                      may be repeated. Channels not named take RS 232 Mode.

A mode NAME is any of --list-modes, in English or in the user's language, or
the beginning of only one of them; case, spaces, dashes and the word "Mode"
do not matter ("rs485 two wire-term", "rs422"). These options need no
display. Wrong use ends with exit code 2, a file that cannot be written with
exit code 1.

Qt's standard options, such as -platform, -display and -style, are accepted as well.

The guide places its popups itself, which only X11 allows. Unless -platform or
QT_QPA_PLATFORM chooses otherwise, it runs on X11 whenever an X server is offered
(DISPLAY), also inside a Wayland session, and on Wayland only without one; there,
the compositor places its windows and popups.
</source>
        <translation type="vanished">Uso: %1 [opciones]
%2.

Opciones:
  -h, --help          Muestra esta ayuda y termina.
  -v, --version       Muestra la versión y termina.
  --list-modes        Muestra los siete modos, uno por línea, y termina.
  --mode NOMBRE       Muestra cómo colocar los jumpers de un canal para el modo
                      NOMBRE, con un dibujo en texto de los dos bloques de
                      jumpers, y termina.
  --card ARCHIVO      Escribe la ficha de jumpers, una página, en PDF en
                      ARCHIVO, y termina.
  --channel L=NOMBRE  Con --card: el canal L (A, B, C o D) toma el modo NOMBRE;
                      se puede repetir. Los canales no nombrados toman el
                      Modo RS 232.

Un NOMBRE de modo es cualquiera de --list-modes, en inglés o en el idioma del
usuario, o el comienzo de uno solo de ellos; no importan las mayúsculas, los
espacios, los guiones ni la palabra «Modo» («rs485 2 hilos-term», «rs422»).
Estas opciones no necesitan pantalla. Un uso incorrecto termina con el código
de salida 2, un archivo que no se puede escribir con el código de salida 1.

Las opciones estándar de Qt, como -platform, -display y -style, también se
aceptan.

La guía coloca ella misma sus ventanas emergentes, lo que solo permite X11.
Salvo que -platform o QT_QPA_PLATFORM elijan otra cosa, funciona en X11 siempre
que se ofrezca un servidor X (DISPLAY), también dentro de una sesión Wayland, y
en Wayland solo si no lo hay; allí el compositor coloca sus ventanas y sus
ventanas emergentes.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2.

Options:
  -h, --help          Displays this help and exits.
  -v, --version       Displays the version and exits.
  --list-modes        Prints the seven modes, one a line, and exits.
  --mode NAME         Prints how to set a channel's jumpers to the mode NAME,
                      with a text drawing of both jumper blocks, and exits.
  --card FILE         Writes the jumper card, one page, as a PDF to FILE and
                      exits.
  --channel L=NAME    With --card: channel L (A, B, C or D) takes the mode NAME;
                      may be repeated. Channels not named take RS 232 Mode.

A mode NAME is any of --list-modes, in English or in the user's language;
case, spaces and dashes do not matter ("rs485 two wire mode-term"). These
options need no display. Wrong use ends with exit code 2, a file that cannot
be written with exit code 1.

Qt's standard options, such as -platform, -display and -style, are accepted as well.

The guide places its popups itself, which only X11 allows. Unless -platform or
QT_QPA_PLATFORM chooses otherwise, it runs on X11 whenever an X server is offered
(DISPLAY), also inside a Wayland session, and on Wayland only without one; there,
the compositor places its windows and popups.
</source>
        <translation type="vanished">Uso: %1 [opciones]
%2.

Opciones:
  -h, --help          Muestra esta ayuda y termina.
  -v, --version       Muestra la versión y termina.
  --list-modes        Muestra los siete modos, uno por línea, y termina.
  --mode NOMBRE       Muestra cómo colocar los jumpers de un canal para el modo
                      NOMBRE, con un dibujo en texto de los dos bloques de
                      jumpers, y termina.
  --card ARCHIVO      Escribe la ficha de jumpers, una página, en PDF en
                      ARCHIVO, y termina.
  --channel L=NOMBRE  Con --card: el canal L (A, B, C o D) toma el modo NOMBRE;
                      se puede repetir. Los canales no nombrados toman el
                      Modo RS 232.

Un NOMBRE de modo es cualquiera de --list-modes, en inglés o en el idioma del
usuario; no importan las mayúsculas, los espacios ni los guiones
(«modo rs485 2 hilos-term»). Estas opciones no necesitan pantalla. Un uso
incorrecto termina con el código de salida 2, un archivo que no se puede
escribir con el código de salida 1.

Las opciones estándar de Qt, como -platform, -display y -style, también se
aceptan.

La guía coloca ella misma sus ventanas emergentes, lo que solo permite X11.
Salvo que -platform o QT_QPA_PLATFORM elijan otra cosa, funciona en X11 siempre
que se ofrezca un servidor X (DISPLAY), también dentro de una sesión Wayland, y
en Wayland solo si no lo hay; allí el compositor coloca sus ventanas y sus
ventanas emergentes.
</translation>
    </message>
</context>
<context>
    <name>JumperCard</name>
    <message>
        <location filename="../app/jumpercard.cpp" line="314"/>
        <source>closed</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="315"/>
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="383"/>
        <source>Jumper Card</source>
        <translation>Ficha de jumpers</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="412"/>
        <source>Channel %1: %2</source>
        <translation>Canal %1: %2</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="480"/>
        <source>the card could not be painted</source>
        <translation>no se pudo dibujar la ficha</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="487"/>
        <source>only a part of the card could be written</source>
        <translation>solo se pudo escribir una parte de la ficha</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../app/commandline.cpp" line="67"/>
        <source>Unknown option '%1'.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="70"/>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="15"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="15"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="16"/>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="16"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="17"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../app/programstart.cpp" line="38"/>
        <source>USB-PELLIX4 Settings Guide</source>
        <translation>Guía de configuración USB-PELLIX4</translation>
    </message>
    <message>
        <location filename="../app/programstart.cpp" line="134"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>SetupCtrls</name>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="52"/>
        <source>Yellow circle: configuring jumpers and switches</source>
        <translation>Círculo amarillo: ajuste de jumpers e interruptores</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="53"/>
        <source>Blue circle: information on a feature</source>
        <translation>Círculo azul: información sobre una función</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="54"/>
        <source>Red circle: calibration</source>
        <translation>Círculo rojo: calibración</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="101"/>
        <source>closed</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="102"/>
        <location filename="../components/boardaccessibility.cpp" line="215"/>
        <source>open</source>
        <translation>abierto</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <location filename="../components/highlightmenus.cpp" line="31"/>
        <source>&amp;Calibration</source>
        <translation>&amp;Calibración</translation>
    </message>
    <message>
        <location filename="../components/highlightmenus.cpp" line="32"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location filename="../components/highlightmenus.cpp" line="35"/>
        <source>&amp;Settings</source>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="180"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="182"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="184"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../components/helpform.cpp" line="108"/>
        <source>Instructions for Settings utility</source>
        <translation>Instrucciones del programa de configuración</translation>
    </message>
    <message>
        <location filename="../components/helpform.cpp" line="116"/>
        <source>How to use this program</source>
        <translation>Cómo usar este programa</translation>
    </message>
    <message>
        <location filename="../components/helpform.cpp" line="137"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>TJumperCardForm</name>
    <message>
        <location filename="../app/jumpercardform.cpp" line="23"/>
        <location filename="../app/jumpercardform.cpp" line="28"/>
        <source>Jumper Card</source>
        <translation>Ficha de jumpers</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="38"/>
        <source>Channel &amp;%1:</source>
        <translation>Canal &amp;%1:</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="60"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="64"/>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Guardar como PDF...</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="68"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="119"/>
        <source>Print the Jumper Card</source>
        <translation>Imprimir la ficha de jumpers</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="124"/>
        <source>The card could not be printed on %1.</source>
        <translation>No se pudo imprimir la ficha en %1.</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="137"/>
        <source>Save the Jumper Card as PDF</source>
        <translation>Guardar la ficha de jumpers como PDF</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="137"/>
        <source>jumper-card.pdf</source>
        <translation>ficha-jumpers.pdf</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="138"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="149"/>
        <source>The card could not be saved as %1: %2</source>
        <translation>No se pudo guardar la ficha como %1: %2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../app/channelmodes.cpp" line="63"/>
        <source>232 side</source>
        <translation>lado 232</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="64"/>
        <source>422/485 side</source>
        <translation>lado 422/485</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="67"/>
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="78"/>
        <source>all two-pin jumpers open</source>
        <translation>todos los jumpers de dos pines abiertos</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="80"/>
        <source>close %1</source>
        <translation>cerrar %1</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="82"/>
        <source>close %1 and %2</source>
        <translation>cerrar %1 y %2</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="85"/>
        <source>mode jumper open</source>
        <translation>jumper de modo abierto</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="86"/>
        <source>mode jumper on the %1</source>
        <translation>jumper de modo en el %1</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="87"/>
        <source>%1: %2, %3.</source>
        <translation>%1: %2, %3.</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="126"/>
        <source>%1 jumper, channels %2</source>
        <translation>Jumper %1, canales %2</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="129"/>
        <source>Mode jumper, channels %1</source>
        <translation>Jumper de modo, canales %1</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="135"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="202"/>
        <source>No mode</source>
        <translation>Ningún modo</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <location filename="../components/pciform.cpp" line="37"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <location filename="../components/setupsupporter.cpp" line="143"/>
        <source>%1 Series Settings Program</source>
        <translation>Programa de configuración de la serie %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="143"/>
        <source>%1 Settings Program</source>
        <translation>Programa de configuración %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="144"/>
        <source>No %1 Series Card Found</source>
        <translation>No se encontró ninguna tarjeta de la serie %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="144"/>
        <source>No %1 Found</source>
        <translation>No se encontró %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="175"/>
        <source>The setup supporter needs the application's main window</source>
        <translation>El asistente de configuración necesita la ventana principal del programa</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="221"/>
        <source>Display %1 Cards Installed</source>
        <translation>Mostrar las tarjetas %1 instaladas</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="231"/>
        <source>%1 Cards installed</source>
        <translation>Tarjetas %1 instaladas</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="252"/>
        <source>No Card Found</source>
        <translation>No se encontró ninguna tarjeta</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="288"/>
        <source>Not enough timers available</source>
        <translation>No hay suficientes temporizadores disponibles</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="328"/>
        <source>A calibration run takes at most 256 groups of controls, not %1</source>
        <translation>Una calibración admite como máximo 256 grupos de controles, no %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="338"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="353"/>
        <source>Error: calibration begun, but OnGetCalibString isn't assigned.</source>
        <translation>Error: la calibración ha comenzado, pero OnGetCalibString no está asignado.</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="354"/>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString no asignado</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="374"/>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Fallo total del convertidor A/D. Puede que la tarjeta no esté instalada o que esté instalada en otra dirección base.</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="376"/>
        <source>Total A/D failure</source>
        <translation>Fallo total A/D</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="390"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="399"/>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="405"/>
        <location filename="../components/setupsupporter.cpp" line="409"/>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de rango (%1)</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="412"/>
        <source>Calibration group %1 has no result list</source>
        <translation>El grupo de calibración %1 no tiene lista de resultados</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <location filename="../components/techform.cpp" line="10"/>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Hay varias formas de obtener asistencia técnica. La primera y más rápida es consultar las secciones correspondientes del manual. Sin embargo, algunas preguntas requieren ayuda personal, y %1 está a su disposición para prestarla. Puede llamarnos %2 con cualquier pregunta sobre su producto.</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="15"/>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Para ofrecerle la asistencia mejor y más rápida posible, le pedimos que esté delante de su ordenador cuando llame y que tenga a mano el manual del producto %1 y el CD Software Master.</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="23"/>
        <source>Technical Support</source>
        <translation>Asistencia técnica</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="40"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Setup</source>
        <comment>Caption</comment>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight0</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Ajuste del modo</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight0</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>Info LED</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/USBHighlight</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>USB Connector</source>
        <comment>Title</comment>
        <translation>Conector USB</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>Info LED</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>Info LED</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Ajuste del modo</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Ajuste del modo</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight3</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Ajuste del modo</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>You may click on the jumpers or use the drop down list to select the mode for operation. When you have found the configuration for the mode you want, place the jumpers on the board in the same manner shown on screen.</source>
        <comment>Lines</comment>
        <translation>Haga clic en los jumpers o elija el modo en la lista. Cuando haya encontrado la configuración del modo que desea, coloque los jumpers en la tarjeta tal como se ven en la pantalla.</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Each Channel may be configured independantly.</source>
        <comment>Lines</comment>
        <translation>Cada canal se configura por separado.</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label16</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>TxRx-</source>
        <comment>Caption</comment>
        <translation>TxRx-</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label15</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>TxRx+</source>
        <comment>Caption</comment>
        <translation>TxRx+</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label14</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>TERM</source>
        <comment>Caption</comment>
        <translation>TERM</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label13</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>485RX</source>
        <comment>Caption</comment>
        <translation>485RX</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label12</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>485TX</source>
        <comment>Caption</comment>
        <translation>485TX</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>232</source>
        <comment>Caption</comment>
        <translation>232</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label7</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>422</source>
        <comment>Caption</comment>
        <translation>422</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label8</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>485</source>
        <comment>Caption</comment>
        <translation>485</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label3</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>485TX</source>
        <comment>Caption</comment>
        <translation>485TX</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>485RX</source>
        <comment>Caption</comment>
        <translation>485RX</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label4</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>TERM</source>
        <comment>Caption</comment>
        <translation>TERM</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label5</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>TxRx+</source>
        <comment>Caption</comment>
        <translation>TxRx+</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label6</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>TxRx-</source>
        <comment>Caption</comment>
        <translation>TxRx-</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label9</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>422</source>
        <comment>Caption</comment>
        <translation>422</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label10</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>485</source>
        <comment>Caption</comment>
        <translation>485</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label11</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>232</source>
        <comment>Caption</comment>
        <translation>232</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label17</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>(A / B)</source>
        <comment>Caption</comment>
        <translation>(A / B)</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/Label18</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>(C / D)</source>
        <comment>Caption</comment>
        <translation>(C / D)</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel/ModeCombo</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 232 Mode</source>
        <comment>Items</comment>
        <translation>Modo RS 232</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 422 Mode</source>
        <comment>Items</comment>
        <translation>Modo RS 422</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Two Wire Mode</source>
        <comment>Items</comment>
        <translation>Modo RS 485 2 hilos</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Two Wire Mode-TERM</source>
        <comment>Items</comment>
        <translation>Modo RS 485 2 hilos-TERM</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Four Wire Mode</source>
        <comment>Items</comment>
        <translation>Modo RS 485 4 hilos</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Four Wire Mode-TERM</source>
        <comment>Items</comment>
        <translation>Modo RS 485 4 hilos-TERM</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Channel Disabled</source>
        <comment>Items</comment>
        <translation>Canal desactivado</translation>
    </message>
</context>
<context>
    <name>MainForm/LEDPanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED Power: Power indicator</source>
        <comment>Lines</comment>
        <translation>LED Power: indicador de alimentación</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED A-D: Indicate TX/RX activity for channels A-D on the board</source>
        <comment>Lines</comment>
        <translation>LED A-D: actividad TX/RX de los canales A-D de la tarjeta</translation>
    </message>
</context>
<context>
    <name>MainForm/USBPanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>The USB connector on this board is a USB type B socket.</source>
        <comment>Lines</comment>
        <translation>El conector USB de esta tarjeta es una toma USB de tipo B.</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;File</source>
        <comment>Caption</comment>
        <translation>&amp;Archivo</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1/JumperCard1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Jumper Card...</source>
        <comment>Caption</comment>
        <translation>&amp;Ficha de jumpers...</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1/Exit2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Exit</source>
        <comment>Caption</comment>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Help</source>
        <comment>Caption</comment>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1/Howtousethisprogram1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>H&amp;ow to use this program</source>
        <comment>Caption</comment>
        <translation>&amp;Cómo usar este programa</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1/TechnicalSupport1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Technical Support</source>
        <comment>Caption</comment>
        <translation>&amp;Asistencia técnica</translation>
    </message>
</context>
<context>
    <name>MainForm/SetSup</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>between 8 am and 5 pm Pacific Time at (858) 555-0147</source>
        <comment>CallHow</comment>
        <translation>de 8:00 a 17:00, hora del Pacífico, al (858) 555-0147</translation>
    </message>
</context>
</TS>
