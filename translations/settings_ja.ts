<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="29"/>
        <source>Shows how to set the jumpers of the USB-PELLIX4 four-channel USB serial board</source>
        <translation>4 チャンネル USB シリアルボード USB-PELLIX4 のジャンパの設定方法を示します</translation>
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
        <translation>使い方: %1 [オプション]
%2。

オプション:
  -h, --help          このヘルプを表示して終了します。
  -v, --version       バージョンを表示して終了します。
  --list-modes        7 つのモードを 1 行に 1 つずつ表示して終了します。
  --mode 名前         チャンネルのジャンパをモード「名前」にする設定方法を、
                      両方のジャンパブロックのテキスト図とともに表示して
                      終了します。
  --card ファイル     ジャンパ設定カード (1 ページ) を PDF として「ファイル」
                      に書き出して終了します。
  --channel L=名前    --card と併用: チャンネル L (A、B、C、D のいずれか)
                      をモード「名前」にします。繰り返し指定できます。
                      指定のないチャンネルは RS 232 モードになります。

モードの「名前」は --list-modes のいずれか (英語またはユーザーの言語) か、
そのうち 1 つだけに当てはまる先頭部分です。大文字と小文字、空白、ダッシュは
区別せず、英語名の「Mode」は省略できます (「rs485 4線式モード終端抵抗」、
「rs422」)。これらのオプションにディスプレイは不要です。使い方が誤っている
ときは終了コード 2 で、ファイルを書き込めないときは終了コード 1 で終了します。

</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="84"/>
        <source>--list-modes, --mode and --card cannot be combined: choose one.</source>
        <translation>--list-modes、--mode、--card は同時に指定できません。いずれか 1 つを選んでください。</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="86"/>
        <source>--channel sets a channel of the card: it needs --card FILE.</source>
        <translation>--channel はカードのチャンネルを設定します。--card ファイル が必要です。</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="96"/>
        <source>--card needs the name of the PDF file to write.</source>
        <translation>--card には書き出す PDF ファイルの名前が必要です。</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="103"/>
        <source>'--channel %1' names no channel: give L=NAME, where L is A, B, C or D.</source>
        <translation>「--channel %1」はチャンネルを指定していません。L=名前 の形で指定してください (L は A、B、C、D のいずれか)。</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="115"/>
        <source>Try '%1 --help' for more information.
</source>
        <translation>詳しくは「%1 --help」を参照してください。
</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="142"/>
        <source>Unexpected argument '%1'.</source>
        <translation>予期しない引数「%1」があります。</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="68"/>
        <source>Qt's standard options, such as -platform, -display and -style, are accepted as well.

The guide places its popups itself, which only X11 allows. Unless -platform or
QT_QPA_PLATFORM chooses otherwise, it runs on X11 whenever an X server is offered
(DISPLAY), also inside a Wayland session, and on Wayland only without one; there,
the compositor places its windows and popups.
</source>
        <translation>-platform、-display、-style など、Qt の標準オプションも使用できます。

このプログラムはポップアップを自分で配置しますが、それができるのは
X11 だけです。-platform または QT_QPA_PLATFORM で別の指定がない限り、
X サーバーが利用できる (DISPLAY) ときは、Wayland セッション内でも X11
で動作し、X サーバーがないときだけ Wayland で動作します。その場合、
ウィンドウとポップアップの配置はコンポジターが行います。
</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="85"/>
        <source>%1: on Wayland, as chosen, the compositor places the popups, not the guide.</source>
        <translation>%1: 指定どおり Wayland で動作するため、ポップアップの配置はこのプログラムではなくコンポジターが行います。</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="89"/>
        <source>%1: no X server to run on, so the Wayland compositor places the popups, not the guide.</source>
        <translation>%1: 使用できる X サーバーがないため、ポップアップの配置はこのプログラムではなく Wayland コンポジターが行います。</translation>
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
        <translation>-platform、-style など、Qt の標準オプションも使用できます。

コマンドプロンプトで「Settings」と入力すると Settings.com が実行され、
Settings.exe をプロンプトのコンソールで実行して終了を待ちます。プロンプトは
その出力と終了コード (%ERRORLEVEL%、$LASTEXITCODE) を受け取ります。
--list-modes、--mode、--card のいずれもないときはガイドを開き、閉じられる
まで待ちます。引数は Unicode で読み取ります。コンソールにはすべての文字が
表示され、ファイルやパイプにリダイレクトした出力は UTF-8 です。
</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="28"/>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="52"/>
        <source>%1: '%2' could be any of these modes:</source>
        <translation>%1: 「%2」に当てはまるモードが複数あります:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="53"/>
        <source>%1: '%2' (%3) could be any of these modes:</source>
        <translation>%1: 「%2」(%3) に当てはまるモードが複数あります:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="57"/>
        <source>'%1'</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="60"/>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="61"/>
        <source>%1: there is no mode '%2'. Did you mean %3?</source>
        <translation>%1: モード「%2」はありません。%3のことですか?</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="62"/>
        <source>%1: there is no mode '%2' (%3). Did you mean %4?</source>
        <translation>%1: モード「%2」はありません (%3)。%4のことですか?</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="66"/>
        <source>%1: there is no mode '%2'. The modes are:</source>
        <translation>%1: モード「%2」はありません。使用できるモード:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="67"/>
        <source>%1: there is no mode '%2' (%3). The modes are:</source>
        <translation>%1: モード「%2」はありません (%3)。使用できるモード:</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="151"/>
        <source>%1: channel %2 is given two modes, '%3' and '%4': give it one.
</source>
        <translation>%1: チャンネル %2 に 2 つのモード「%3」と「%4」が指定されています。1 つだけ指定してください。
</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="163"/>
        <source>%1: the card could not be written to %2: %3
</source>
        <translation>%1: カードを %2 に書き出せませんでした: %3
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
        <translation type="vanished">使い方: %1 [オプション]
%2。

オプション:
  -h, --help          このヘルプを表示して終了します。
  -v, --version       バージョンを表示して終了します。
  --list-modes        7 つのモードを 1 行に 1 つずつ表示して終了します。
  --mode 名前         チャンネルのジャンパをモード「名前」にする設定方法を、
                      両方のジャンパブロックのテキスト図とともに表示して
                      終了します。
  --card ファイル     ジャンパ設定カード (1 ページ) を PDF として「ファイル」
                      に書き出して終了します。
  --channel L=名前    --card と併用: チャンネル L (A、B、C、D のいずれか)
                      をモード「名前」にします。繰り返し指定できます。
                      指定のないチャンネルは RS 232 モードになります。

モードの「名前」は --list-modes のいずれか (英語またはユーザーの言語) か、
そのうち 1 つだけに当てはまる先頭部分です。大文字と小文字、空白、ダッシュは
区別せず、英語名の「Mode」は省略できます (「rs485 4線式モード終端抵抗」、
「rs422」)。これらのオプションにディスプレイは不要です。使い方が誤っている
ときは終了コード 2 で、ファイルを書き込めないときは終了コード 1 で終了します。

-platform、-display、-style など、Qt の標準オプションも使用できます。

このプログラムはポップアップを自分で配置しますが、それができるのは
X11 だけです。-platform または QT_QPA_PLATFORM で別の指定がない限り、
X サーバーが利用できる (DISPLAY) ときは、Wayland セッション内でも X11
で動作し、X サーバーがないときだけ Wayland で動作します。その場合、
ウィンドウとポップアップの配置はコンポジターが行います。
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
        <translation type="vanished">使い方: %1 [オプション]
%2。

オプション:
  -h, --help          このヘルプを表示して終了します。
  -v, --version       バージョンを表示して終了します。
  --list-modes        7 つのモードを 1 行に 1 つずつ表示して終了します。
  --mode 名前         チャンネルのジャンパをモード「名前」にする設定方法を、
                      両方のジャンパブロックのテキスト図とともに表示して
                      終了します。
  --card ファイル     ジャンパ設定カード (1 ページ) を PDF として「ファイル」
                      に書き出して終了します。
  --channel L=名前    --card と併用: チャンネル L (A、B、C、D のいずれか)
                      をモード「名前」にします。繰り返し指定できます。
                      指定のないチャンネルは RS 232 モードになります。

モードの「名前」は --list-modes のいずれかで、英語でもユーザーの言語でも
かまいません。大文字と小文字、空白、ダッシュは区別しません
(「rs485 2線式モード終端抵抗」)。これらのオプションにディスプレイは不要
です。使い方が誤っているときは終了コード 2 で、ファイルを書き込めない
ときは終了コード 1 で終了します。

-platform、-display、-style など、Qt の標準オプションも使用できます。

このプログラムはポップアップを自分で配置しますが、それができるのは
X11 だけです。-platform または QT_QPA_PLATFORM で別の指定がない限り、
X サーバーが利用できる (DISPLAY) ときは、Wayland セッション内でも X11
で動作し、X サーバーがないときだけ Wayland で動作します。その場合、
ウィンドウとポップアップの配置はコンポジターが行います。
</translation>
    </message>
</context>
<context>
    <name>JumperCard</name>
    <message>
        <location filename="../app/jumpercard.cpp" line="314"/>
        <source>closed</source>
        <translation>ショート</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="315"/>
        <source>open</source>
        <translation>オープン</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="383"/>
        <source>Jumper Card</source>
        <translation>ジャンパ設定カード</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="412"/>
        <source>Channel %1: %2</source>
        <translation>チャンネル %1: %2</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="480"/>
        <source>the card could not be painted</source>
        <translation>カードを描画できませんでした</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="487"/>
        <source>only a part of the card could be written</source>
        <translation>カードの一部しか書き出せませんでした</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../app/commandline.cpp" line="67"/>
        <source>Unknown option '%1'.</source>
        <translation>不明なオプション「%1」があります。</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="70"/>
        <source>Unknown options: %1.</source>
        <translation>不明なオプション: %1。</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="16"/>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="16"/>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="17"/>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../app/programstart.cpp" line="38"/>
        <source>USB-PELLIX4 Settings Guide</source>
        <translation>USB-PELLIX4 設定ガイド</translation>
    </message>
    <message>
        <location filename="../app/programstart.cpp" line="134"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SetupCtrls</name>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="52"/>
        <source>Yellow circle: configuring jumpers and switches</source>
        <translation>黄色の円: ジャンパとスイッチの設定</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="53"/>
        <source>Blue circle: information on a feature</source>
        <translation>青色の円: 機能の情報</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="54"/>
        <source>Red circle: calibration</source>
        <translation>赤色の円: キャリブレーション</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="101"/>
        <source>closed</source>
        <translation>ショート</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="102"/>
        <location filename="../components/boardaccessibility.cpp" line="215"/>
        <source>open</source>
        <translation>オープン</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <location filename="../components/highlightmenus.cpp" line="31"/>
        <source>&amp;Calibration</source>
        <translation>キャリブレーション(&amp;C)</translation>
    </message>
    <message>
        <location filename="../components/highlightmenus.cpp" line="32"/>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <location filename="../components/highlightmenus.cpp" line="35"/>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="180"/>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="182"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="184"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../components/helpform.cpp" line="108"/>
        <source>Instructions for Settings utility</source>
        <translation>設定ユーティリティの説明</translation>
    </message>
    <message>
        <location filename="../components/helpform.cpp" line="116"/>
        <source>How to use this program</source>
        <translation>このプログラムの使い方</translation>
    </message>
    <message>
        <location filename="../components/helpform.cpp" line="137"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>TJumperCardForm</name>
    <message>
        <location filename="../app/jumpercardform.cpp" line="23"/>
        <location filename="../app/jumpercardform.cpp" line="28"/>
        <source>Jumper Card</source>
        <translation>ジャンパ設定カード</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="38"/>
        <source>Channel &amp;%1:</source>
        <translation>チャンネル &amp;%1:</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="60"/>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="64"/>
        <source>&amp;Save as PDF...</source>
        <translation>PDF として保存(&amp;S)...</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="68"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="119"/>
        <source>Print the Jumper Card</source>
        <translation>ジャンパ設定カードの印刷</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="124"/>
        <source>The card could not be printed on %1.</source>
        <translation>カードを %1 で印刷できませんでした。</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="137"/>
        <source>Save the Jumper Card as PDF</source>
        <translation>ジャンパ設定カードを PDF として保存</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="137"/>
        <source>jumper-card.pdf</source>
        <translation>ジャンパ設定カード.pdf</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="138"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="149"/>
        <source>The card could not be saved as %1: %2</source>
        <translation>カードを %1 として保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../app/channelmodes.cpp" line="63"/>
        <source>232 side</source>
        <translation>232 側</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="64"/>
        <source>422/485 side</source>
        <translation>422/485 側</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="67"/>
        <source>open</source>
        <translation>オープン</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="78"/>
        <source>all two-pin jumpers open</source>
        <translation>2 ピンジャンパはすべてオープン</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="80"/>
        <source>close %1</source>
        <translation>%1 をショート</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="82"/>
        <source>close %1 and %2</source>
        <translation>%1 と %2 をショート</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="85"/>
        <source>mode jumper open</source>
        <translation>モードジャンパはオープン</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="86"/>
        <source>mode jumper on the %1</source>
        <translation>モードジャンパは %1</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="87"/>
        <source>%1: %2, %3.</source>
        <translation>%1: %2、%3。</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="126"/>
        <source>%1 jumper, channels %2</source>
        <translation>%1 ジャンパ、チャンネル %2</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="129"/>
        <source>Mode jumper, channels %1</source>
        <translation>モードジャンパ、チャンネル %1</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="135"/>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="202"/>
        <source>No mode</source>
        <translation>モードなし</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <location filename="../components/pciform.cpp" line="37"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <location filename="../components/setupsupporter.cpp" line="143"/>
        <source>%1 Series Settings Program</source>
        <translation>%1 シリーズ設定プログラム</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="143"/>
        <source>%1 Settings Program</source>
        <translation>%1 設定プログラム</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="144"/>
        <source>No %1 Series Card Found</source>
        <translation>%1 シリーズのカードが見つかりません</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="144"/>
        <source>No %1 Found</source>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="175"/>
        <source>The setup supporter needs the application's main window</source>
        <translation>セットアップ支援にはアプリケーションのメインウィンドウが必要です</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="221"/>
        <source>Display %1 Cards Installed</source>
        <translation>取り付け済みの %1 カードを表示</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="231"/>
        <source>%1 Cards installed</source>
        <translation>取り付け済みの %1 カード</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="252"/>
        <source>No Card Found</source>
        <translation>カードが見つかりません</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="288"/>
        <source>Not enough timers available</source>
        <translation>使用できるタイマーが足りません</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="328"/>
        <source>A calibration run takes at most 256 groups of controls, not %1</source>
        <translation>1 回のキャリブレーションで扱えるコントロールのグループは最大 256 個です (%1 個は扱えません)</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="338"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="353"/>
        <source>Error: calibration begun, but OnGetCalibString isn't assigned.</source>
        <translation>エラー: キャリブレーションが開始されましたが、OnGetCalibString が割り当てられていません。</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="354"/>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString が未割り当てです</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="374"/>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>A/D 変換が完全に失敗しました。カードが取り付けられていないか、別のベースアドレスに取り付けられている可能性があります。</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="376"/>
        <source>Total A/D failure</source>
        <translation>A/D 変換の完全な失敗</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="390"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="399"/>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="405"/>
        <location filename="../components/setupsupporter.cpp" line="409"/>
        <source>List index out of bounds (%1)</source>
        <translation>リストのインデックスが範囲外です (%1)</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="412"/>
        <source>Calibration group %1 has no result list</source>
        <translation>キャリブレーショングループ %1 に結果リストがありません</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <location filename="../components/techform.cpp" line="10"/>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>テクニカルサポートを受ける方法はいくつかあります。最初に試すべき最も早い方法は、マニュアルの該当する箇所に目を通すことです。ただし、個別の対応が必要なご質問もあり、%1 はそのためのサポートをご用意しています。製品に関するご質問は、%2 へお電話ください。</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="15"/>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>できるだけ早く的確にサポートするため、お電話の際はコンピューターの前でおかけいただき、%1 の製品マニュアルとソフトウェア マスター CD をお手元にご用意ください。</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="23"/>
        <source>Technical Support</source>
        <translation>テクニカルサポート</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="40"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Setup</source>
        <comment>Caption</comment>
        <translation>セットアップ</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight0</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>モード設定</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight0</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>LED 情報</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/USBHighlight</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>USB Connector</source>
        <comment>Title</comment>
        <translation>USB コネクタ</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>LED 情報</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>LED 情報</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>モード設定</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>モード設定</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight3</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>モード設定</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>You may click on the jumpers or use the drop down list to select the mode for operation. When you have found the configuration for the mode you want, place the jumpers on the board in the same manner shown on screen.</source>
        <comment>Lines</comment>
        <translation>ジャンパをクリックするか、ドロップダウンリストで動作モードを選択してください。目的のモードの設定が見つかったら、画面に表示されているとおりにボードのジャンパを取り付けてください。</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Each Channel may be configured independantly.</source>
        <comment>Lines</comment>
        <translation>各チャンネルは個別に設定できます。</translation>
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
        <translation>RS 232 モード</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 422 Mode</source>
        <comment>Items</comment>
        <translation>RS 422 モード</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Two Wire Mode</source>
        <comment>Items</comment>
        <translation>RS 485 2線式モード</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Two Wire Mode-TERM</source>
        <comment>Items</comment>
        <translation>RS 485 2線式モード-終端抵抗</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Four Wire Mode</source>
        <comment>Items</comment>
        <translation>RS 485 4線式モード</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Four Wire Mode-TERM</source>
        <comment>Items</comment>
        <translation>RS 485 4線式モード-終端抵抗</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Channel Disabled</source>
        <comment>Items</comment>
        <translation>チャンネル無効</translation>
    </message>
</context>
<context>
    <name>MainForm/LEDPanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED Power: Power indicator</source>
        <comment>Lines</comment>
        <translation>LED Power: 電源インジケーター</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED A-D: Indicate TX/RX activity for channels A-D on the board</source>
        <comment>Lines</comment>
        <translation>LED A-D: ボード上のチャンネル A-D の TX/RX 動作を表示</translation>
    </message>
</context>
<context>
    <name>MainForm/USBPanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>The USB connector on this board is a USB type B socket.</source>
        <comment>Lines</comment>
        <translation>このボードの USB コネクタは USB Type-B レセプタクルです。</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;File</source>
        <comment>Caption</comment>
        <translation>ファイル(&amp;F)</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1/JumperCard1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Jumper Card...</source>
        <comment>Caption</comment>
        <translation>ジャンパ設定カード(&amp;J)...</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1/Exit2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Exit</source>
        <comment>Caption</comment>
        <translation>終了(&amp;E)</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Help</source>
        <comment>Caption</comment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1/Howtousethisprogram1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>H&amp;ow to use this program</source>
        <comment>Caption</comment>
        <translation>このプログラムの使い方(&amp;O)</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1/TechnicalSupport1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Technical Support</source>
        <comment>Caption</comment>
        <translation>テクニカルサポート(&amp;T)</translation>
    </message>
</context>
<context>
    <name>MainForm/SetSup</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>between 8 am and 5 pm Pacific Time at (858) 555-0147</source>
        <comment>CallHow</comment>
        <translation>太平洋時間の午前 8 時～午後 5 時に (858) 555-0147</translation>
    </message>
</context>
</TS>
