<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="29"/>
        <source>Shows how to set the jumpers of the USB-PELLIX4 four-channel USB serial board</source>
        <translation>Zeigt, wie die Jumper der vierkanaligen seriellen USB-Karte USB-PELLIX4 gesetzt werden</translation>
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
        <translation>Aufruf: %1 [Optionen]
%2.

Optionen:
  -h, --help          Zeigt diese Hilfe und endet.
  -v, --version       Zeigt die Version und endet.
  --list-modes        Gibt die sieben Betriebsarten aus, eine je Zeile, und endet.
  --mode NAME         Gibt aus, wie die Jumper eines Kanals für die Betriebsart NAME
                      gesetzt werden, mit einer Textzeichnung beider Jumperblöcke,
                      und endet.
  --card DATEI        Schreibt die Jumper-Karte, eine Seite, als PDF nach DATEI und
                      endet.
  --channel L=NAME    Mit --card: Kanal L (A, B, C oder D) erhält die Betriebsart
                      NAME; mehrfach möglich. Nicht genannte Kanäle erhalten RS 232 Modus.

Eine Betriebsart NAME ist eine von --list-modes, englisch oder in der Sprache des
Benutzers, oder der Anfang nur einer davon; Groß- und Kleinschreibung, Leerzeichen,
Bindestriche und das Wort „Modus“ zählen nicht („rs485 zweidraht-term“, „rs422“).
Diese Optionen brauchen keine Anzeige. Falscher Aufruf endet mit Exit-Code 2, eine
Datei, die sich nicht schreiben lässt, mit Exit-Code 1.

</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="84"/>
        <source>--list-modes, --mode and --card cannot be combined: choose one.</source>
        <translation>--list-modes, --mode und --card lassen sich nicht verbinden: bitte eine davon wählen.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="86"/>
        <source>--channel sets a channel of the card: it needs --card FILE.</source>
        <translation>--channel setzt einen Kanal der Karte: es braucht --card DATEI.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="96"/>
        <source>--card needs the name of the PDF file to write.</source>
        <translation>--card braucht den Namen der PDF-Datei, die geschrieben werden soll.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="103"/>
        <source>'--channel %1' names no channel: give L=NAME, where L is A, B, C or D.</source>
        <translation>„--channel %1“ nennt keinen Kanal: L=NAME angeben, wobei L A, B, C oder D ist.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="115"/>
        <source>Try '%1 --help' for more information.
</source>
        <translation>„%1 --help“ zeigt, wie das Programm aufgerufen wird.
</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="142"/>
        <source>Unexpected argument '%1'.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="68"/>
        <source>Qt's standard options, such as -platform, -display and -style, are accepted as well.

The guide places its popups itself, which only X11 allows. Unless -platform or
QT_QPA_PLATFORM chooses otherwise, it runs on X11 whenever an X server is offered
(DISPLAY), also inside a Wayland session, and on Wayland only without one; there,
the compositor places its windows and popups.
</source>
        <translation>Die üblichen Optionen von Qt wie -platform, -display und -style werden ebenfalls angenommen.

Das Programm platziert seine Popups selbst, was nur X11 erlaubt. Sofern -platform oder
QT_QPA_PLATFORM nichts anderes wählen, läuft es unter X11, sobald ein X-Server angeboten wird
(DISPLAY), auch in einer Wayland-Sitzung, und nur ohne einen solchen unter Wayland; dort
platziert der Compositor seine Fenster und Popups.
</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="85"/>
        <source>%1: on Wayland, as chosen, the compositor places the popups, not the guide.</source>
        <translation>%1: unter Wayland, wie gewählt, platziert der Compositor die Popups, nicht das Programm.</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="89"/>
        <source>%1: no X server to run on, so the Wayland compositor places the popups, not the guide.</source>
        <translation>%1: kein X-Server vorhanden, daher platziert der Wayland-Compositor die Popups, nicht das Programm.</translation>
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
        <translation>Die üblichen Optionen von Qt wie -platform und -style werden ebenfalls angenommen.

An der Eingabeaufforderung startet „Settings“ Settings.com, das Settings.exe in
deren Konsole ausführt und darauf wartet: Die Eingabeaufforderung erhält seine
Ausgabe und seinen Exit-Code (%ERRORLEVEL%, $LASTEXITCODE). Ohne --list-modes,
--mode oder --card öffnet es das Programm und wartet, bis es geschlossen wird.
Argumente werden in Unicode gelesen. Die Konsole zeigt jedes Zeichen; in eine
Datei oder eine Pipe umgeleitete Ausgabe ist UTF-8.
</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="28"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="52"/>
        <source>%1: '%2' could be any of these modes:</source>
        <translation>%1: „%2“ kann jede dieser Betriebsarten sein:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="53"/>
        <source>%1: '%2' (%3) could be any of these modes:</source>
        <translation>%1: „%2“ (%3) kann jede dieser Betriebsarten sein:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="57"/>
        <source>'%1'</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="60"/>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="61"/>
        <source>%1: there is no mode '%2'. Did you mean %3?</source>
        <translation>%1: Es gibt keine Betriebsart „%2“. War %3 gemeint?</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="62"/>
        <source>%1: there is no mode '%2' (%3). Did you mean %4?</source>
        <translation>%1: Es gibt keine Betriebsart „%2“ (%3). War %4 gemeint?</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="66"/>
        <source>%1: there is no mode '%2'. The modes are:</source>
        <translation>%1: Es gibt keine Betriebsart „%2“. Die Betriebsarten sind:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="67"/>
        <source>%1: there is no mode '%2' (%3). The modes are:</source>
        <translation>%1: Es gibt keine Betriebsart „%2“ (%3). Die Betriebsarten sind:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="151"/>
        <source>%1: channel %2 is given two modes, '%3' and '%4': give it one.
</source>
        <translation>%1: Kanal %2 erhält zwei Betriebsarten, „%3“ und „%4“: bitte nur eine angeben.
</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="163"/>
        <source>%1: the card could not be written to %2: %3
</source>
        <translation>%1: Die Karte konnte nicht nach %2 geschrieben werden: %3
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
        <translation type="vanished">Aufruf: %1 [Optionen]
%2.

Optionen:
  -h, --help          Zeigt diese Hilfe und endet.
  -v, --version       Zeigt die Version und endet.
  --list-modes        Gibt die sieben Betriebsarten aus, eine je Zeile, und endet.
  --mode NAME         Gibt aus, wie die Jumper eines Kanals für die Betriebsart NAME
                      gesetzt werden, mit einer Textzeichnung beider Jumperblöcke,
                      und endet.
  --card DATEI        Schreibt die Jumper-Karte, eine Seite, als PDF nach DATEI und
                      endet.
  --channel L=NAME    Mit --card: Kanal L (A, B, C oder D) erhält die Betriebsart
                      NAME; mehrfach möglich. Nicht genannte Kanäle erhalten RS 232 Modus.

Eine Betriebsart NAME ist eine von --list-modes, englisch oder in der Sprache des
Benutzers, oder der Anfang nur einer davon; Groß- und Kleinschreibung, Leerzeichen,
Bindestriche und das Wort „Modus“ zählen nicht („rs485 zweidraht-term“, „rs422“).
Diese Optionen brauchen keine Anzeige. Falscher Aufruf endet mit Exit-Code 2, eine
Datei, die sich nicht schreiben lässt, mit Exit-Code 1.

Die üblichen Optionen von Qt wie -platform, -display und -style werden ebenfalls angenommen.

Das Programm platziert seine Popups selbst, was nur X11 erlaubt. Sofern -platform oder
QT_QPA_PLATFORM nichts anderes wählen, läuft es unter X11, sobald ein X-Server angeboten wird
(DISPLAY), auch in einer Wayland-Sitzung, und nur ohne einen solchen unter Wayland; dort
platziert der Compositor seine Fenster und Popups.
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
        <translation type="vanished">Aufruf: %1 [Optionen]
%2.

Optionen:
  -h, --help          Zeigt diese Hilfe und endet.
  -v, --version       Zeigt die Version und endet.
  --list-modes        Gibt die sieben Betriebsarten aus, eine je Zeile, und endet.
  --mode NAME         Gibt aus, wie die Jumper eines Kanals für die Betriebsart NAME
                      gesetzt werden, mit einer Textzeichnung beider Jumperblöcke,
                      und endet.
  --card DATEI        Schreibt die Jumper-Karte, eine Seite, als PDF nach DATEI und
                      endet.
  --channel L=NAME    Mit --card: Kanal L (A, B, C oder D) erhält die Betriebsart
                      NAME; mehrfach möglich. Nicht genannte Kanäle erhalten RS 232 Modus.

Eine Betriebsart NAME ist eine von --list-modes, englisch oder in der Sprache des
Benutzers; Groß- und Kleinschreibung, Leerzeichen und Bindestriche zählen nicht
(„rs485 zweidraht modus-term“). Diese Optionen brauchen keine Anzeige. Falscher
Aufruf endet mit Exit-Code 2, eine Datei, die sich nicht schreiben lässt, mit Exit-Code 1.

Die üblichen Optionen von Qt wie -platform, -display und -style werden ebenfalls angenommen.

Das Programm platziert seine Popups selbst, was nur X11 erlaubt. Sofern -platform oder
QT_QPA_PLATFORM nichts anderes wählen, läuft es unter X11, sobald ein X-Server angeboten wird
(DISPLAY), auch in einer Wayland-Sitzung, und nur ohne einen solchen unter Wayland; dort
platziert der Compositor seine Fenster und Popups.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2.

Options:
  -h, --help     Displays this help and exits.
  -v, --version  Displays the version and exits.

Qt's standard options, such as -platform, -display and -style, are accepted as well.

The guide places its popups itself, which only X11 allows. Unless -platform or
QT_QPA_PLATFORM chooses otherwise, it runs on X11 whenever an X server is offered
(DISPLAY), also inside a Wayland session, and on Wayland only without one; there,
the compositor places its windows and popups.
</source>
        <translation type="vanished">Aufruf: %1 [Optionen]
%2.

Optionen:
  -h, --help     Zeigt diese Hilfe und endet.
  -v, --version  Zeigt die Version und endet.

Die üblichen Optionen von Qt wie -platform, -display und -style werden ebenfalls angenommen.

Das Programm platziert seine Popups selbst, was nur X11 erlaubt. Sofern -platform oder
QT_QPA_PLATFORM nichts anderes wählen, läuft es unter X11, sobald ein X-Server angeboten wird
(DISPLAY), auch in einer Wayland-Sitzung, und nur ohne einen solchen unter Wayland; dort
platziert der Compositor seine Fenster und Popups.
</translation>
    </message>
</context>
<context>
    <name>JumperCard</name>
    <message>
        <location filename="../app/jumpercard.cpp" line="314"/>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="315"/>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="383"/>
        <source>Jumper Card</source>
        <translation>Jumper-Karte</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="412"/>
        <source>Channel %1: %2</source>
        <translation>Kanal %1: %2</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="480"/>
        <source>the card could not be painted</source>
        <translation>die Karte konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="487"/>
        <source>only a part of the card could be written</source>
        <translation>nur ein Teil der Karte konnte geschrieben werden</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../app/commandline.cpp" line="67"/>
        <source>Unknown option '%1'.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="70"/>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="15"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="16"/>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="16"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="17"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../app/programstart.cpp" line="38"/>
        <source>USB-PELLIX4 Settings Guide</source>
        <translation>USB-PELLIX4 Einstellungshilfe</translation>
    </message>
    <message>
        <location filename="../app/programstart.cpp" line="134"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SetupCtrls</name>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="52"/>
        <source>Yellow circle: configuring jumpers and switches</source>
        <translation>Gelber Kreis: Jumper und Schalter einstellen</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="53"/>
        <source>Blue circle: information on a feature</source>
        <translation>Blauer Kreis: Informationen zu einer Funktion</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="54"/>
        <source>Red circle: calibration</source>
        <translation>Roter Kreis: Kalibrierung</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="101"/>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="102"/>
        <location filename="../components/boardaccessibility.cpp" line="215"/>
        <source>open</source>
        <translation>offen</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <location filename="../components/highlightmenus.cpp" line="31"/>
        <source>&amp;Calibration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <location filename="../components/highlightmenus.cpp" line="32"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location filename="../components/highlightmenus.cpp" line="35"/>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="180"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="182"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="184"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../components/helpform.cpp" line="108"/>
        <source>Instructions for Settings utility</source>
        <translation>Anleitung zum Einstellungsprogramm</translation>
    </message>
    <message>
        <location filename="../components/helpform.cpp" line="116"/>
        <source>How to use this program</source>
        <translation>So benutzen Sie dieses Programm</translation>
    </message>
    <message>
        <location filename="../components/helpform.cpp" line="137"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>TJumperCardForm</name>
    <message>
        <location filename="../app/jumpercardform.cpp" line="23"/>
        <location filename="../app/jumpercardform.cpp" line="28"/>
        <source>Jumper Card</source>
        <translation>Jumper-Karte</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="38"/>
        <source>Channel &amp;%1:</source>
        <translation>Kanal &amp;%1:</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="60"/>
        <source>&amp;Print...</source>
        <translation>Dr&amp;ucken...</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="64"/>
        <source>&amp;Save as PDF...</source>
        <translation>Als PDF &amp;speichern...</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="68"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="119"/>
        <source>Print the Jumper Card</source>
        <translation>Jumper-Karte drucken</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="124"/>
        <source>The card could not be printed on %1.</source>
        <translation>Die Karte konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="137"/>
        <source>Save the Jumper Card as PDF</source>
        <translation>Jumper-Karte als PDF speichern</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="137"/>
        <source>jumper-card.pdf</source>
        <translation>jumper-karte.pdf</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="138"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="149"/>
        <source>The card could not be saved as %1: %2</source>
        <translation>Die Karte konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../app/channelmodes.cpp" line="63"/>
        <source>232 side</source>
        <translation>Seite 232</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="64"/>
        <source>422/485 side</source>
        <translation>Seite 422/485</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="67"/>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="78"/>
        <source>all two-pin jumpers open</source>
        <translation>alle zweipoligen Jumper offen</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="80"/>
        <source>close %1</source>
        <translation>%1 schließen</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="82"/>
        <source>close %1 and %2</source>
        <translation>%1 und %2 schließen</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="85"/>
        <source>mode jumper open</source>
        <translation>Betriebsart-Jumper offen</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="86"/>
        <source>mode jumper on the %1</source>
        <translation>Betriebsart-Jumper auf %1</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="87"/>
        <source>%1: %2, %3.</source>
        <translation>%1: %2, %3.</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="126"/>
        <source>%1 jumper, channels %2</source>
        <translation>Jumper %1, Kanäle %2</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="129"/>
        <source>Mode jumper, channels %1</source>
        <translation>Betriebsart-Jumper, Kanäle %1</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="135"/>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="202"/>
        <source>No mode</source>
        <translation>Keine Betriebsart</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <location filename="../components/pciform.cpp" line="37"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <location filename="../components/setupsupporter.cpp" line="143"/>
        <source>%1 Series Settings Program</source>
        <translation>%1-Serie: Einstellungsprogramm</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="143"/>
        <source>%1 Settings Program</source>
        <translation>%1: Einstellungsprogramm</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="144"/>
        <source>No %1 Series Card Found</source>
        <translation>Keine Karte der %1-Serie gefunden</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="144"/>
        <source>No %1 Found</source>
        <translation>Keine %1 gefunden</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="175"/>
        <source>The setup supporter needs the application's main window</source>
        <translation>Der Einrichtungshelfer braucht das Hauptfenster des Programms</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="221"/>
        <source>Display %1 Cards Installed</source>
        <translation>Eingebaute %1-Karten anzeigen</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="231"/>
        <source>%1 Cards installed</source>
        <translation>Eingebaute %1-Karten</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="252"/>
        <source>No Card Found</source>
        <translation>Keine Karte gefunden</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="288"/>
        <source>Not enough timers available</source>
        <translation>Nicht genügend Timer verfügbar</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="328"/>
        <source>A calibration run takes at most 256 groups of controls, not %1</source>
        <translation>Ein Kalibrierlauf nimmt höchstens 256 Gruppen von Bedienelementen, nicht %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="338"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="353"/>
        <source>Error: calibration begun, but OnGetCalibString isn't assigned.</source>
        <translation>Fehler: Die Kalibrierung hat begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="354"/>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="374"/>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist vielleicht nicht eingebaut oder unter einer anderen Basisadresse eingebaut.</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="376"/>
        <source>Total A/D failure</source>
        <translation>Totalausfall A/D</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="390"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="399"/>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="405"/>
        <location filename="../components/setupsupporter.cpp" line="409"/>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="412"/>
        <source>Calibration group %1 has no result list</source>
        <translation>Die Kalibriergruppe %1 hat keine Ergebnisliste</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <location filename="../components/techform.cpp" line="10"/>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Technische Unterstützung gibt es auf mehreren Wegen. Am schnellsten geht es, die passenden Abschnitte des Handbuchs zu überfliegen. Manche Fragen brauchen aber persönliche Hilfe, und %1 steht bereit, sie zu geben. Sie erreichen uns %2 mit allen Fragen zu Ihrem Produkt.</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="15"/>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Damit wir Ihnen so gut und so schnell wie möglich helfen können, bitten wir Sie, bei Ihrem Anruf am Computer zu sitzen und das Produkthandbuch von %1 und die Software-Master-CD bereitzuhalten.</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="23"/>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="40"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Setup</source>
        <comment>Caption</comment>
        <translation>Einrichtung</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight0</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Betriebsart einstellen</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight0</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>LED-Info</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/USBHighlight</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>USB Connector</source>
        <comment>Title</comment>
        <translation>USB-Anschluss</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>LED-Info</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>LED-Info</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Betriebsart einstellen</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Betriebsart einstellen</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight3</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Betriebsart einstellen</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>You may click on the jumpers or use the drop down list to select the mode for operation. When you have found the configuration for the mode you want, place the jumpers on the board in the same manner shown on screen.</source>
        <comment>Lines</comment>
        <translation>Klicken Sie auf die Jumper oder wählen Sie die Betriebsart in der Liste. Wenn Sie die Einstellung für die gewünschte Betriebsart gefunden haben, setzen Sie die Jumper auf der Karte so, wie sie auf dem Bildschirm zu sehen sind.</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Each Channel may be configured independantly.</source>
        <comment>Lines</comment>
        <translation>Jeder Kanal kann für sich eingestellt werden.</translation>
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
        <translation>RS 232 Modus</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 422 Mode</source>
        <comment>Items</comment>
        <translation>RS 422 Modus</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Two Wire Mode</source>
        <comment>Items</comment>
        <translation>RS 485 Zweidraht-Modus</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Two Wire Mode-TERM</source>
        <comment>Items</comment>
        <translation>RS 485 Zweidraht-Modus-TERM</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Four Wire Mode</source>
        <comment>Items</comment>
        <translation>RS 485 Vierdraht-Modus</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Four Wire Mode-TERM</source>
        <comment>Items</comment>
        <translation>RS 485 Vierdraht-Modus-TERM</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Channel Disabled</source>
        <comment>Items</comment>
        <translation>Kanal abgeschaltet</translation>
    </message>
</context>
<context>
    <name>MainForm/LEDPanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED Power: Power indicator</source>
        <comment>Lines</comment>
        <translation>LED Power: Betriebsanzeige</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED A-D: Indicate TX/RX activity for channels A-D on the board</source>
        <comment>Lines</comment>
        <translation>LED A-D: zeigen die TX/RX-Aktivität der Kanäle A-D auf der Karte</translation>
    </message>
</context>
<context>
    <name>MainForm/USBPanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>The USB connector on this board is a USB type B socket.</source>
        <comment>Lines</comment>
        <translation>Der USB-Anschluss dieser Karte ist eine USB-Buchse vom Typ B.</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;File</source>
        <comment>Caption</comment>
        <translation>&amp;Datei</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1/JumperCard1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Jumper Card...</source>
        <comment>Caption</comment>
        <translation>&amp;Jumper-Karte...</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1/Exit2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Exit</source>
        <comment>Caption</comment>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Help</source>
        <comment>Caption</comment>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1/Howtousethisprogram1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>H&amp;ow to use this program</source>
        <comment>Caption</comment>
        <translation>&amp;Bedienung dieses Programms</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1/TechnicalSupport1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Technical Support</source>
        <comment>Caption</comment>
        <translation>&amp;Technischer Support</translation>
    </message>
</context>
<context>
    <name>MainForm/SetSup</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>between 8 am and 5 pm Pacific Time at (858) 555-0147</source>
        <comment>CallHow</comment>
        <translation>zwischen 8 und 17 Uhr pazifischer Zeit unter (858) 555-0147</translation>
    </message>
</context>
</TS>
