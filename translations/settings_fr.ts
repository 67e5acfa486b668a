<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="29"/>
        <source>Shows how to set the jumpers of the USB-PELLIX4 four-channel USB serial board</source>
        <translation>Montre comment placer les cavaliers de la carte série USB à quatre canaux USB-PELLIX4</translation>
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
        <translation>Utilisation : %1 [options]
%2.

Options :
  -h, --help          Affiche cette aide et quitte.
  -v, --version       Affiche la version et quitte.
  --list-modes        Affiche les sept modes, un par ligne, et quitte.
  --mode NOM          Affiche comment placer les cavaliers d&apos;un canal pour le
                      mode NOM, avec un dessin en texte des deux blocs de
                      cavaliers, et quitte.
  --card FICHIER      Écrit la fiche des cavaliers, une page, en PDF dans
                      FICHIER, et quitte.
  --channel L=NOM     Avec --card : le canal L (A, B, C ou D) prend le
                      mode NOM ; peut être répété. Les canaux non nommés
                      prennent le Mode RS 232.

Un NOM de mode est l&apos;un de ceux de --list-modes, en anglais ou dans la langue de
l&apos;utilisateur, ou le début d&apos;un seul d&apos;entre eux ; majuscules, espaces, tirets
et le mot « Mode » ne comptent pas (« rs485 2 fils-term », « rs422 »). Ces
options n&apos;ont pas besoin d&apos;affichage. Une mauvaise utilisation se termine avec
le code de sortie 2, un fichier qui ne peut pas être écrit avec le code de
sortie 1.

</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="84"/>
        <source>--list-modes, --mode and --card cannot be combined: choose one.</source>
        <translation>--list-modes, --mode et --card ne se combinent pas : choisissez-en une.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="86"/>
        <source>--channel sets a channel of the card: it needs --card FILE.</source>
        <translation>--channel règle un canal de la fiche : il lui faut --card FICHIER.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="96"/>
        <source>--card needs the name of the PDF file to write.</source>
        <translation>--card demande le nom du fichier PDF à écrire.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="103"/>
        <source>'--channel %1' names no channel: give L=NAME, where L is A, B, C or D.</source>
        <translation>« --channel %1 » ne nomme aucun canal : indiquez L=NOM, où L est A, B, C ou D.</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="115"/>
        <source>Try '%1 --help' for more information.
</source>
        <translation>Essayez « %1 --help » pour plus d'informations.
</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="142"/>
        <source>Unexpected argument '%1'.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="68"/>
        <source>Qt's standard options, such as -platform, -display and -style, are accepted as well.

The guide places its popups itself, which only X11 allows. Unless -platform or
QT_QPA_PLATFORM chooses otherwise, it runs on X11 whenever an X server is offered
(DISPLAY), also inside a Wayland session, and on Wayland only without one; there,
the compositor places its windows and popups.
</source>
        <translation>Les options standard de Qt, comme -platform, -display et -style, sont aussi
acceptées.

Le guide place lui-même ses fenêtres contextuelles, ce que seul X11 permet. Sauf
si -platform ou QT_QPA_PLATFORM en décide autrement, il fonctionne sous X11 dès
qu&apos;un serveur X est proposé (DISPLAY), même dans une session Wayland, et sous
Wayland seulement sans serveur X ; le compositeur y place alors ses fenêtres et
ses fenêtres contextuelles.
</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="85"/>
        <source>%1: on Wayland, as chosen, the compositor places the popups, not the guide.</source>
        <translation>%1 : sous Wayland, comme demandé, le compositeur place les fenêtres contextuelles, pas le guide.</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="89"/>
        <source>%1: no X server to run on, so the Wayland compositor places the popups, not the guide.</source>
        <translation>%1 : aucun serveur X disponible, le compositeur Wayland place donc les fenêtres contextuelles, pas le guide.</translation>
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
        <translation>Les options standard de Qt, comme -platform et -style, sont aussi acceptées.

À une invite de commandes, « Settings » lance Settings.com, qui exécute
Settings.exe dans la console de l&apos;invite et l&apos;attend : l&apos;invite reçoit sa
sortie et son code de sortie (%ERRORLEVEL%, $LASTEXITCODE). Sans --list-modes,
--mode ni --card, il ouvre le guide et attend qu&apos;il soit fermé. Les arguments
sont lus en Unicode. La console affiche tous les caractères ; une sortie
redirigée vers un fichier ou un tube est en UTF-8.
</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="28"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="52"/>
        <source>%1: '%2' could be any of these modes:</source>
        <translation>%1 : « %2 » peut désigner chacun de ces modes :</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="53"/>
        <source>%1: '%2' (%3) could be any of these modes:</source>
        <translation>%1 : « %2 » (%3) peut désigner chacun de ces modes :</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="57"/>
        <source>'%1'</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="60"/>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="61"/>
        <source>%1: there is no mode '%2'. Did you mean %3?</source>
        <translation>%1 : il n'y a pas de mode « %2 ». Vouliez-vous dire %3 ?</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="62"/>
        <source>%1: there is no mode '%2' (%3). Did you mean %4?</source>
        <translation>%1 : il n'y a pas de mode « %2 » (%3). Vouliez-vous dire %4 ?</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="66"/>
        <source>%1: there is no mode '%2'. The modes are:</source>
        <translation>%1 : il n'y a pas de mode « %2 ». Les modes sont :</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="67"/>
        <source>%1: there is no mode '%2' (%3). The modes are:</source>
        <translation>%1 : il n'y a pas de mode « %2 » (%3). Les modes sont :</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="151"/>
        <source>%1: channel %2 is given two modes, '%3' and '%4': give it one.
</source>
        <translation>%1 : le canal %2 reçoit deux modes, « %3 » et « %4 » : donnez-lui-en un seul.
</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="163"/>
        <source>%1: the card could not be written to %2: %3
</source>
        <translation>%1 : la fiche n'a pas pu être écrite dans %2 : %3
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
        <translation type="vanished">Utilisation : %1 [options]
%2.

Options :
  -h, --help          Affiche cette aide et quitte.
  -v, --version       Affiche la version et quitte.
  --list-modes        Affiche les sept modes, un par ligne, et quitte.
  --mode NOM          Affiche comment placer les cavaliers d'un canal pour le
                      mode NOM, avec un dessin en texte des deux blocs de
                      cavaliers, et quitte.
  --card FICHIER      Écrit la fiche des cavaliers, une page, en PDF dans
                      FICHIER, et quitte.
  --channel L=NOM     Avec --card : le canal L (A, B, C ou D) prend le
                      mode NOM ; peut être répété. Les canaux non nommés
                      prennent le Mode RS 232.

Un NOM de mode est l'un de ceux de --list-modes, en anglais ou dans la langue de
l'utilisateur, ou le début d'un seul d'entre eux ; majuscules, espaces, tirets
et le mot « Mode » ne comptent pas (« rs485 2 fils-term », « rs422 »). Ces
options n'ont pas besoin d'affichage. Une mauvaise utilisation se termine avec
le code de sortie 2, un fichier qui ne peut pas être écrit avec le code de
sortie 1.

Les options standard de Qt, comme -platform, -display et -style, sont aussi
acceptées.

Le guide place lui-même ses fenêtres contextuelles, ce que seul X11 permet. Sauf
si -platform ou QT_QPA_PLATFORM en décide autrement, il fonctionne sous X11 dès
qu'un serveur X est proposé (DISPLAY), même dans une session Wayland, et sous
Wayland seulement sans serveur X ; le compositeur y place alors ses fenêtres et
ses fenêtres contextuelles.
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
        <translation type="vanished">Utilisation : %1 [options]
%2.

Options :
  -h, --help          Affiche cette aide et quitte.
  -v, --version       Affiche la version et quitte.
  --list-modes        Affiche les sept modes, un par ligne, et quitte.
  --mode NOM          Affiche comment placer les cavaliers d'un canal pour le
                      mode NOM, avec un dessin en texte des deux blocs de
                      cavaliers, et quitte.
  --card FICHIER      Écrit la fiche des cavaliers, une page, en PDF dans
                      FICHIER, et quitte.
  --channel L=NOM     Avec --card : le canal L (A, B, C ou D) prend le
                      mode NOM ; peut être répété. Les canaux non nommés
                      prennent le Mode RS 232.

Un NOM de mode est l'un de ceux de --list-modes, en anglais ou dans la langue de
l'utilisateur ; majuscules, espaces et tirets ne comptent pas
(« mode rs485 2 fils-term »). Ces options n'ont pas besoin d'affichage. Une
mauvaise utilisation se termine avec le code de sortie 2, un fichier qui ne peut
pas être écrit avec le code de sortie 1.

Les options standard de Qt, comme -platform, -display et -style, sont aussi
acceptées.

Le guide place lui-même ses fenêtres contextuelles, ce que seul X11 permet. Sauf
si -platform ou QT_QPA_PLATFORM en décide autrement, il fonctionne sous X11 dès
qu'un serveur X est proposé (DISPLAY), même dans une session Wayland, et sous
Wayland seulement sans serveur X ; le compositeur y place alors ses fenêtres et
ses fenêtres contextuelles.
</translation>
    </message>
</context>
<context>
    <name>JumperCard</name>
    <message>
        <location filename="../app/jumpercard.cpp" line="314"/>
        <source>closed</source>
        <translation>fermé</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="315"/>
        <source>open</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="383"/>
        <source>Jumper Card</source>
        <translation>Fiche des cavaliers</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="412"/>
        <source>Channel %1: %2</source>
        <translation>Canal %1 : %2</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="480"/>
        <source>the card could not be painted</source>
        <translation>la fiche n'a pas pu être dessinée</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="487"/>
        <source>only a part of the card could be written</source>
        <translation>seule une partie de la fiche a pu être écrite</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../app/commandline.cpp" line="67"/>
        <source>Unknown option '%1'.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="70"/>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="16"/>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="16"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="17"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../app/programstart.cpp" line="38"/>
        <source>USB-PELLIX4 Settings Guide</source>
        <translation>Guide de réglage USB-PELLIX4</translation>
    </message>
    <message>
        <location filename="../app/programstart.cpp" line="134"/>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>SetupCtrls</name>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="52"/>
        <source>Yellow circle: configuring jumpers and switches</source>
        <translation>Cercle jaune : réglage des cavaliers et des commutateurs</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="53"/>
        <source>Blue circle: information on a feature</source>
        <translation>Cercle bleu : informations sur une fonction</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="54"/>
        <source>Red circle: calibration</source>
        <translation>Cercle rouge : étalonnage</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="101"/>
        <source>closed</source>
        <translation>fermé</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="102"/>
        <location filename="../components/boardaccessibility.cpp" line="215"/>
        <source>open</source>
        <translation>ouvert</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <location filename="../components/highlightmenus.cpp" line="31"/>
        <source>&amp;Calibration</source>
        <translation>É&amp;talonnage</translation>
    </message>
    <message>
        <location filename="../components/highlightmenus.cpp" line="32"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location filename="../components/highlightmenus.cpp" line="35"/>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="180"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="182"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="184"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../components/helpform.cpp" line="108"/>
        <source>Instructions for Settings utility</source>
        <translation>Mode d'emploi du programme de réglage</translation>
    </message>
    <message>
        <location filename="../components/helpform.cpp" line="116"/>
        <source>How to use this program</source>
        <translation>Comment utiliser ce programme</translation>
    </message>
    <message>
        <location filename="../components/helpform.cpp" line="137"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>TJumperCardForm</name>
    <message>
        <location filename="../app/jumpercardform.cpp" line="23"/>
        <location filename="../app/jumpercardform.cpp" line="28"/>
        <source>Jumper Card</source>
        <translation>Fiche des cavaliers</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="38"/>
        <source>Channel &amp;%1:</source>
        <translation>Canal &amp;%1 :</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="60"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="64"/>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Enregistrer en PDF...</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="68"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="119"/>
        <source>Print the Jumper Card</source>
        <translation>Imprimer la fiche des cavaliers</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="124"/>
        <source>The card could not be printed on %1.</source>
        <translation>La fiche n'a pas pu être imprimée sur %1.</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="137"/>
        <source>Save the Jumper Card as PDF</source>
        <translation>Enregistrer la fiche des cavaliers en PDF</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="137"/>
        <source>jumper-card.pdf</source>
        <translation>fiche-cavaliers.pdf</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="138"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="149"/>
        <source>The card could not be saved as %1: %2</source>
        <translation>La fiche n'a pas pu être enregistrée sous %1 : %2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../app/channelmodes.cpp" line="63"/>
        <source>232 side</source>
        <translation>côté 232</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="64"/>
        <source>422/485 side</source>
        <translation>côté 422/485</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="67"/>
        <source>open</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="78"/>
        <source>all two-pin jumpers open</source>
        <translation>tous les cavaliers à deux broches ouverts</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="80"/>
        <source>close %1</source>
        <translation>fermer %1</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="82"/>
        <source>close %1 and %2</source>
        <translation>fermer %1 et %2</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="85"/>
        <source>mode jumper open</source>
        <translation>cavalier de mode ouvert</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="86"/>
        <source>mode jumper on the %1</source>
        <translation>cavalier de mode %1</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="87"/>
        <source>%1: %2, %3.</source>
        <translation>%1 : %2, %3.</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="126"/>
        <source>%1 jumper, channels %2</source>
        <translation>Cavalier %1, canaux %2</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="129"/>
        <source>Mode jumper, channels %1</source>
        <translation>Cavalier de mode, canaux %1</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="135"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="202"/>
        <source>No mode</source>
        <translation>Aucun mode</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <location filename="../components/pciform.cpp" line="37"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <location filename="../components/setupsupporter.cpp" line="143"/>
        <source>%1 Series Settings Program</source>
        <translation>Programme de réglage de la série %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="143"/>
        <source>%1 Settings Program</source>
        <translation>Programme de réglage %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="144"/>
        <source>No %1 Series Card Found</source>
        <translation>Aucune carte de la série %1 trouvée</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="144"/>
        <source>No %1 Found</source>
        <translation>%1 introuvable</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="175"/>
        <source>The setup supporter needs the application's main window</source>
        <translation>Le module de réglage a besoin de la fenêtre principale du programme</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="221"/>
        <source>Display %1 Cards Installed</source>
        <translation>Afficher les cartes %1 installées</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="231"/>
        <source>%1 Cards installed</source>
        <translation>Cartes %1 installées</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="252"/>
        <source>No Card Found</source>
        <translation>Aucune carte trouvée</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="288"/>
        <source>Not enough timers available</source>
        <translation>Pas assez de minuteries disponibles</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="328"/>
        <source>A calibration run takes at most 256 groups of controls, not %1</source>
        <translation>Un étalonnage prend au plus 256 groupes de commandes, pas %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="338"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="353"/>
        <source>Error: calibration begun, but OnGetCalibString isn't assigned.</source>
        <translation>Erreur : étalonnage commencé, mais OnGetCalibString n'est pas affecté.</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="354"/>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString non affecté</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="374"/>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Panne totale du convertisseur A/N. La carte n'est peut-être pas installée, ou elle l'est à une autre adresse de base.</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="376"/>
        <source>Total A/D failure</source>
        <translation>Panne totale A/N</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="390"/>
        <source>Start</source>
        <translation>Démarrer</translation>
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
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="412"/>
        <source>Calibration group %1 has no result list</source>
        <translation>Le groupe d'étalonnage %1 n'a pas de liste de résultats</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <location filename="../components/techform.cpp" line="10"/>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Il y a plusieurs façons d'obtenir une assistance technique. La première et la plus rapide est de parcourir les sections du manuel qui vous concernent. Certaines questions demandent cependant une aide personnelle, et %1 est prêt à vous l'apporter. Vous pouvez nous appeler %2 pour toute question sur votre produit.</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="15"/>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Pour vous aider au mieux et au plus vite, nous vous demandons d'être devant votre ordinateur lors de votre appel, avec le manuel du produit %1 et le CD Software Master à portée de main.</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="23"/>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="40"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Setup</source>
        <comment>Caption</comment>
        <translation>Configuration</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight0</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Réglage du mode</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight0</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>Infos LED</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/USBHighlight</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>USB Connector</source>
        <comment>Title</comment>
        <translation>Connecteur USB</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>Infos LED</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>Infos LED</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Réglage du mode</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Réglage du mode</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight3</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>Réglage du mode</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>You may click on the jumpers or use the drop down list to select the mode for operation. When you have found the configuration for the mode you want, place the jumpers on the board in the same manner shown on screen.</source>
        <comment>Lines</comment>
        <translation>Cliquez sur les cavaliers ou choisissez le mode dans la liste. Quand vous avez trouvé la configuration du mode voulu, placez les cavaliers sur la carte comme le montre l'écran.</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Each Channel may be configured independantly.</source>
        <comment>Lines</comment>
        <translation>Chaque canal se règle séparément.</translation>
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
        <translation>Mode RS 232</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 422 Mode</source>
        <comment>Items</comment>
        <translation>Mode RS 422</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Two Wire Mode</source>
        <comment>Items</comment>
        <translation>Mode RS 485 2 fils</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Two Wire Mode-TERM</source>
        <comment>Items</comment>
        <translation>Mode RS 485 2 fils-TERM</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Four Wire Mode</source>
        <comment>Items</comment>
        <translation>Mode RS 485 4 fils</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Four Wire Mode-TERM</source>
        <comment>Items</comment>
        <translation>Mode RS 485 4 fils-TERM</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Channel Disabled</source>
        <comment>Items</comment>
        <translation>Canal désactivé</translation>
    </message>
</context>
<context>
    <name>MainForm/LEDPanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED Power: Power indicator</source>
        <comment>Lines</comment>
        <translation>LED Power : témoin d'alimentation</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED A-D: Indicate TX/RX activity for channels A-D on the board</source>
        <comment>Lines</comment>
        <translation>LED A-D : activité TX/RX des canaux A-D de la carte</translation>
    </message>
</context>
<context>
    <name>MainForm/USBPanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>The USB connector on this board is a USB type B socket.</source>
        <comment>Lines</comment>
        <translation>Le connecteur USB de cette carte est une prise USB de type B.</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;File</source>
        <comment>Caption</comment>
        <translation>&amp;Fichier</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1/JumperCard1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Jumper Card...</source>
        <comment>Caption</comment>
        <translation>&amp;Fiche des cavaliers...</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1/Exit2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Exit</source>
        <comment>Caption</comment>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Help</source>
        <comment>Caption</comment>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1/Howtousethisprogram1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>H&amp;ow to use this program</source>
        <comment>Caption</comment>
        <translation>&amp;Comment utiliser ce programme</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1/TechnicalSupport1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Technical Support</source>
        <comment>Caption</comment>
        <translation>&amp;Assistance technique</translation>
    </message>
</context>
<context>
    <name>MainForm/SetSup</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>between 8 am and 5 pm Pacific Time at (858) 555-0147</source>
        <comment>CallHow</comment>
        <translation>entre 8 h et 17 h, heure du Pacifique, au (858) 555-0147</translation>
    </message>
</context>
</TS>
