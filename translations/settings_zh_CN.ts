<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="29"/>
        <source>Shows how to set the jumpers of the USB-PELLIX4 four-channel USB serial board</source>
        <translation>说明如何设置四通道 USB 串口卡 USB-PELLIX4 的跳线</translation>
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
        <translation>用法: %1 [选项]
%2。

选项:
  -h, --help          显示本帮助并退出。
  -v, --version       显示版本并退出。
  --list-modes        列出七种模式，每行一种，然后退出。
  --mode 名称         显示如何将通道的跳线设为模式“名称”，并以文本图示
                      画出两个跳线块，然后退出。
  --card 文件         将跳线设置卡（一页）以 PDF 格式写入“文件”，然后
                      退出。
  --channel L=名称    与 --card 一起使用：通道 L（A、B、C 或 D）设为模式
                      “名称”；可重复使用。未指定的通道使用 RS 232 模式。

模式“名称”是 --list-modes 列出的任一模式（英文或用户的语言均可），或仅与
其中一个模式相符的开头部分；不区分大小写，空格和连字符也不影响，英文名称中的
“Mode”一词可以省略（“rs485 四线制模式终端电阻”、“rs422”）。这些选项不需要
显示器。用法错误时以退出码 2 结束，文件无法写入时以退出码 1 结束。

</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="84"/>
        <source>--list-modes, --mode and --card cannot be combined: choose one.</source>
        <translation>--list-modes、--mode 和 --card 不能同时使用：请选择其中一个。</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="86"/>
        <source>--channel sets a channel of the card: it needs --card FILE.</source>
        <translation>--channel 用于设置卡上的通道：需要 --card 文件。</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="96"/>
        <source>--card needs the name of the PDF file to write.</source>
        <translation>--card 需要指定要写入的 PDF 文件名。</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="103"/>
        <source>'--channel %1' names no channel: give L=NAME, where L is A, B, C or D.</source>
        <translation>“--channel %1”未指定通道：请以 L=名称 的形式给出，其中 L 为 A、B、C 或 D。</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="115"/>
        <source>Try '%1 --help' for more information.
</source>
        <translation>详细信息请参阅“%1 --help”。
</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="142"/>
        <source>Unexpected argument '%1'.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="68"/>
        <source>Qt's standard options, such as -platform, -display and -style, are accepted as well.

The guide places its popups itself, which only X11 allows. Unless -platform or
QT_QPA_PLATFORM chooses otherwise, it runs on X11 whenever an X server is offered
(DISPLAY), also inside a Wayland session, and on Wayland only without one; there,
the compositor places its windows and popups.
</source>
        <translation>也接受 Qt 的标准选项，例如 -platform、-display 和 -style。

本程序自行放置其弹出窗口，而只有 X11 允许这样做。除非 -platform 或
QT_QPA_PLATFORM 另有选择，只要有 X 服务器可用（DISPLAY），本程序就在
X11 上运行，在 Wayland 会话中也是如此；只有在没有 X 服务器时才在
Wayland 上运行，此时由合成器放置其窗口和弹出窗口。
</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="85"/>
        <source>%1: on Wayland, as chosen, the compositor places the popups, not the guide.</source>
        <translation>%1：按所选在 Wayland 上运行，弹出窗口由合成器而非本程序放置。</translation>
    </message>
    <message>
        <location filename="../app/platformchoice_linux.cpp" line="89"/>
        <source>%1: no X server to run on, so the Wayland compositor places the popups, not the guide.</source>
        <translation>%1：没有可用的 X 服务器，因此弹出窗口由 Wayland 合成器而非本程序放置。</translation>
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
        <translation>也接受 Qt 的标准选项，例如 -platform 和 -style。

在命令提示符中输入“Settings”会运行 Settings.com，它在提示符的控制台中
运行 Settings.exe 并等待其结束：提示符会得到它的输出和退出码
（%ERRORLEVEL%、$LASTEXITCODE）。不带 --list-modes、--mode 或 --card 时，
它会打开本指南并等待其关闭。参数以 Unicode 读取。控制台可显示所有字符；
重定向到文件或管道的输出为 UTF-8 编码。
</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="28"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="52"/>
        <source>%1: '%2' could be any of these modes:</source>
        <translation>%1：“%2”可能是以下任一模式：</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="53"/>
        <source>%1: '%2' (%3) could be any of these modes:</source>
        <translation>%1：“%2”（%3）可能是以下任一模式：</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="57"/>
        <source>'%1'</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="60"/>
        <source>%1 or %2</source>
        <translation>%1或%2</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="61"/>
        <source>%1: there is no mode '%2'. Did you mean %3?</source>
        <translation>%1：没有模式“%2”。您是指%3吗？</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="62"/>
        <source>%1: there is no mode '%2' (%3). Did you mean %4?</source>
        <translation>%1：没有模式“%2”（%3）。您是指%4吗？</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="66"/>
        <source>%1: there is no mode '%2'. The modes are:</source>
        <translation>%1：没有模式“%2”。可用的模式有：</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="67"/>
        <source>%1: there is no mode '%2' (%3). The modes are:</source>
        <translation>%1：没有模式“%2”（%3）。可用的模式有：</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="151"/>
        <source>%1: channel %2 is given two modes, '%3' and '%4': give it one.
</source>
        <translation>%1：为通道 %2 指定了两种模式“%3”和“%4”：请只指定一种。
</translation>
    </message>
    <message>
        <location filename="../app/terminal.cpp" line="163"/>
        <source>%1: the card could not be written to %2: %3
</source>
        <translation>%1：无法将设置卡写入 %2：%3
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
        <translation type="vanished">用法: %1 [选项]
%2。

选项:
  -h, --help          显示本帮助并退出。
  -v, --version       显示版本并退出。
  --list-modes        列出七种模式，每行一种，然后退出。
  --mode 名称         显示如何将通道的跳线设为模式“名称”，并以文本图示
                      画出两个跳线块，然后退出。
  --card 文件         将跳线设置卡（一页）以 PDF 格式写入“文件”，然后
                      退出。
  --channel L=名称    与 --card 一起使用：通道 L（A、B、C 或 D）设为模式
                      “名称”；可重复使用。未指定的通道使用 RS 232 模式。

模式“名称”是 --list-modes 列出的任一模式（英文或用户的语言均可），或仅与
其中一个模式相符的开头部分；不区分大小写，空格和连字符也不影响，英文名称中的
“Mode”一词可以省略（“rs485 四线制模式终端电阻”、“rs422”）。这些选项不需要
显示器。用法错误时以退出码 2 结束，文件无法写入时以退出码 1 结束。

也接受 Qt 的标准选项，例如 -platform、-display 和 -style。

本程序自行放置其弹出窗口，而只有 X11 允许这样做。除非 -platform 或
QT_QPA_PLATFORM 另有选择，只要有 X 服务器可用（DISPLAY），本程序就在
X11 上运行，在 Wayland 会话中也是如此；只有在没有 X 服务器时才在
Wayland 上运行，此时由合成器放置其窗口和弹出窗口。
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
        <translation type="vanished">用法: %1 [选项]
%2。

选项:
  -h, --help          显示本帮助并退出。
  -v, --version       显示版本并退出。
  --list-modes        列出七种模式，每行一种，然后退出。
  --mode 名称         显示如何将通道的跳线设为模式“名称”，并以文本图示
                      画出两个跳线块，然后退出。
  --card 文件         将跳线设置卡（一页）以 PDF 格式写入“文件”，然后
                      退出。
  --channel L=名称    与 --card 一起使用：通道 L（A、B、C 或 D）设为模式
                      “名称”；可重复使用。未指定的通道使用 RS 232 模式。

模式“名称”可以是 --list-modes 列出的任一模式，英文或用户的语言均可；
不区分大小写，空格和连字符也不影响（“rs485 两线制模式终端电阻”）。
这些选项不需要显示器。用法错误时以退出码 2 结束，文件无法写入时以
退出码 1 结束。

也接受 Qt 的标准选项，例如 -platform、-display 和 -style。

本程序自行放置其弹出窗口，而只有 X11 允许这样做。除非 -platform 或
QT_QPA_PLATFORM 另有选择，只要有 X 服务器可用（DISPLAY），本程序就在
X11 上运行，在 Wayland 会话中也是如此；只有在没有 X 服务器时才在
Wayland 上运行，此时由合成器放置其窗口和弹出窗口。
</translation>
    </message>
</context>
<context>
    <name>JumperCard</name>
    <message>
        <location filename="../app/jumpercard.cpp" line="314"/>
        <source>closed</source>
        <translation>短接</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="315"/>
        <source>open</source>
        <translation>断开</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="383"/>
        <source>Jumper Card</source>
        <translation>跳线设置卡</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="412"/>
        <source>Channel %1: %2</source>
        <translation>通道 %1：%2</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="480"/>
        <source>the card could not be painted</source>
        <translation>无法绘制设置卡</translation>
    </message>
    <message>
        <location filename="../app/jumpercard.cpp" line="487"/>
        <source>only a part of the card could be written</source>
        <translation>只写入了设置卡的一部分</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../app/commandline.cpp" line="67"/>
        <source>Unknown option '%1'.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="70"/>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="15"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="15"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="16"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="16"/>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <location filename="../toolkit/forms/messagebox.cpp" line="17"/>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../app/programstart.cpp" line="38"/>
        <source>USB-PELLIX4 Settings Guide</source>
        <translation>USB-PELLIX4 设置指南</translation>
    </message>
    <message>
        <location filename="../app/programstart.cpp" line="134"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>SetupCtrls</name>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="52"/>
        <source>Yellow circle: configuring jumpers and switches</source>
        <translation>黄色圆圈：设置跳线和开关</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="53"/>
        <source>Blue circle: information on a feature</source>
        <translation>蓝色圆圈：功能信息</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="54"/>
        <source>Red circle: calibration</source>
        <translation>红色圆圈：校准</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="101"/>
        <source>closed</source>
        <translation>短接</translation>
    </message>
    <message>
        <location filename="../components/boardaccessibility.cpp" line="102"/>
        <location filename="../components/boardaccessibility.cpp" line="215"/>
        <source>open</source>
        <translation>断开</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <location filename="../components/highlightmenus.cpp" line="31"/>
        <source>&amp;Calibration</source>
        <translation>校准(&amp;C)</translation>
    </message>
    <message>
        <location filename="../components/highlightmenus.cpp" line="32"/>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <location filename="../components/highlightmenus.cpp" line="35"/>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="180"/>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="182"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location filename="../components/popupform.cpp" line="184"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../components/helpform.cpp" line="108"/>
        <source>Instructions for Settings utility</source>
        <translation>设置工具使用说明</translation>
    </message>
    <message>
        <location filename="../components/helpform.cpp" line="116"/>
        <source>How to use this program</source>
        <translation>本程序的使用方法</translation>
    </message>
    <message>
        <location filename="../components/helpform.cpp" line="137"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>TJumperCardForm</name>
    <message>
        <location filename="../app/jumpercardform.cpp" line="23"/>
        <location filename="../app/jumpercardform.cpp" line="28"/>
        <source>Jumper Card</source>
        <translation>跳线设置卡</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="38"/>
        <source>Channel &amp;%1:</source>
        <translation>通道 &amp;%1:</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="60"/>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="64"/>
        <source>&amp;Save as PDF...</source>
        <translation>另存为 PDF(&amp;S)...</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="68"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="119"/>
        <source>Print the Jumper Card</source>
        <translation>打印跳线设置卡</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="124"/>
        <source>The card could not be printed on %1.</source>
        <translation>无法在 %1 上打印设置卡。</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="137"/>
        <source>Save the Jumper Card as PDF</source>
        <translation>将跳线设置卡另存为 PDF</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="137"/>
        <source>jumper-card.pdf</source>
        <translation>跳线设置卡.pdf</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="138"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app/jumpercardform.cpp" line="149"/>
        <source>The card could not be saved as %1: %2</source>
        <translation>无法将设置卡保存为 %1：%2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../app/channelmodes.cpp" line="63"/>
        <source>232 side</source>
        <translation>232 侧</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="64"/>
        <source>422/485 side</source>
        <translation>422/485 侧</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="67"/>
        <source>open</source>
        <translation>断开</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="78"/>
        <source>all two-pin jumpers open</source>
        <translation>所有两针跳线均断开</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="80"/>
        <source>close %1</source>
        <translation>短接 %1</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="82"/>
        <source>close %1 and %2</source>
        <translation>短接 %1 和 %2</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="85"/>
        <source>mode jumper open</source>
        <translation>模式跳线断开</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="86"/>
        <source>mode jumper on the %1</source>
        <translation>模式跳线置于 %1</translation>
    </message>
    <message>
        <location filename="../app/channelmodes.cpp" line="87"/>
        <source>%1: %2, %3.</source>
        <translation>%1：%2，%3。</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="126"/>
        <source>%1 jumper, channels %2</source>
        <translation>%1 跳线，通道 %2</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="129"/>
        <source>Mode jumper, channels %1</source>
        <translation>模式跳线，通道 %1</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="135"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location filename="../app/mainform.cpp" line="202"/>
        <source>No mode</source>
        <translation>无模式</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <location filename="../components/pciform.cpp" line="37"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <location filename="../components/setupsupporter.cpp" line="143"/>
        <source>%1 Series Settings Program</source>
        <translation>%1 系列设置程序</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="143"/>
        <source>%1 Settings Program</source>
        <translation>%1 设置程序</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="144"/>
        <source>No %1 Series Card Found</source>
        <translation>未找到 %1 系列卡</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="144"/>
        <source>No %1 Found</source>
        <translation>未找到 %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="175"/>
        <source>The setup supporter needs the application's main window</source>
        <translation>设置助手需要应用程序的主窗口</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="221"/>
        <source>Display %1 Cards Installed</source>
        <translation>显示已安装的 %1 卡</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="231"/>
        <source>%1 Cards installed</source>
        <translation>已安装的 %1 卡</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="252"/>
        <source>No Card Found</source>
        <translation>未找到板卡</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="288"/>
        <source>Not enough timers available</source>
        <translation>可用的定时器不足</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="328"/>
        <source>A calibration run takes at most 256 groups of controls, not %1</source>
        <translation>一次校准最多处理 256 组控件，无法处理 %1 组</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="338"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="353"/>
        <source>Error: calibration begun, but OnGetCalibString isn't assigned.</source>
        <translation>错误：校准已开始，但未指定 OnGetCalibString。</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="354"/>
        <source>OnGetCalibString Not Assigned</source>
        <translation>未指定 OnGetCalibString</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="374"/>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>A/D 转换完全失败。板卡可能未安装，或安装在其他基地址上。</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="376"/>
        <source>Total A/D failure</source>
        <translation>A/D 转换完全失败</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="390"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="399"/>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="405"/>
        <location filename="../components/setupsupporter.cpp" line="409"/>
        <source>List index out of bounds (%1)</source>
        <translation>列表索引越界 (%1)</translation>
    </message>
    <message>
        <location filename="../components/setupsupporter.cpp" line="412"/>
        <source>Calibration group %1 has no result list</source>
        <translation>校准组 %1 没有结果列表</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <location filename="../components/techform.cpp" line="10"/>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>获得技术支持的方式有多种。首先，也是最快的方式，是浏览手册中的相关章节。不过，有些问题需要专人协助，%1 随时准备为您提供帮助。如有任何产品问题，您可以%2联系我们。</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="15"/>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>为了尽可能提供最好、最快的支持，请您在致电时位于计算机旁，并准备好 %1 产品手册和软件母盘 CD。</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="23"/>
        <source>Technical Support</source>
        <translation>技术支持</translation>
    </message>
    <message>
        <location filename="../components/techform.cpp" line="40"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Setup</source>
        <comment>Caption</comment>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight0</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>模式设置</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight0</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>LED 信息</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/USBHighlight</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>USB Connector</source>
        <comment>Title</comment>
        <translation>USB 接口</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>LED 信息</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/LEDHighlight2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED info</source>
        <comment>Title</comment>
        <translation>LED 信息</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>模式设置</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>模式设置</translation>
    </message>
</context>
<context>
    <name>MainForm/BoardImage1/ModeHighlight3</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Mode Settings</source>
        <comment>Title</comment>
        <translation>模式设置</translation>
    </message>
</context>
<context>
    <name>MainForm/ModePanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>You may click on the jumpers or use the drop down list to select the mode for operation. When you have found the configuration for the mode you want, place the jumpers on the board in the same manner shown on screen.</source>
        <comment>Lines</comment>
        <translation>您可以单击跳线，或使用下拉列表选择工作模式。找到所需模式的配置后，请按照屏幕上所示的方式在板卡上放置跳线。</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Each Channel may be configured independantly.</source>
        <comment>Lines</comment>
        <translation>每个通道均可单独配置。</translation>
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
        <translation>RS 232 模式</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 422 Mode</source>
        <comment>Items</comment>
        <translation>RS 422 模式</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Two Wire Mode</source>
        <comment>Items</comment>
        <translation>RS 485 两线制模式</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Two Wire Mode-TERM</source>
        <comment>Items</comment>
        <translation>RS 485 两线制模式-终端电阻</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Four Wire Mode</source>
        <comment>Items</comment>
        <translation>RS 485 四线制模式</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>RS 485 Four Wire Mode-TERM</source>
        <comment>Items</comment>
        <translation>RS 485 四线制模式-终端电阻</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>Channel Disabled</source>
        <comment>Items</comment>
        <translation>通道禁用</translation>
    </message>
</context>
<context>
    <name>MainForm/LEDPanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED Power: Power indicator</source>
        <comment>Lines</comment>
        <translation>LED Power：电源指示灯</translation>
    </message>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>LED A-D: Indicate TX/RX activity for channels A-D on the board</source>
        <comment>Lines</comment>
        <translation>LED A-D：指示板卡上通道 A-D 的 TX/RX 活动</translation>
    </message>
</context>
<context>
    <name>MainForm/USBPanel</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>The USB connector on this board is a USB type B socket.</source>
        <comment>Lines</comment>
        <translation>本板卡的 USB 接口为 USB B 型插座。</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;File</source>
        <comment>Caption</comment>
        <translation>文件(&amp;F)</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1/JumperCard1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Jumper Card...</source>
        <comment>Caption</comment>
        <translation>跳线设置卡(&amp;J)...</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/File1/Exit2</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Exit</source>
        <comment>Caption</comment>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Help</source>
        <comment>Caption</comment>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1/Howtousethisprogram1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>H&amp;ow to use this program</source>
        <comment>Caption</comment>
        <translation>本程序的使用方法(&amp;O)</translation>
    </message>
</context>
<context>
    <name>MainForm/MainMenu1/Help1/TechnicalSupport1</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>&amp;Technical Support</source>
        <comment>Caption</comment>
        <translation>技术支持(&amp;T)</translation>
    </message>
</context>
<context>
    <name>MainForm/SetSup</name>
    <message>
        <location filename="../resources/mainwindow.json"/>
        <source>between 8 am and 5 pm Pacific Time at (858) 555-0147</source>
        <comment>CallHow</comment>
        <translation>在太平洋时间上午 8 点至下午 5 点之间拨打 (858) 555-0147</translation>
    </message>
</context>
</TS>
