<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 有 %2&#xa0;字节，超过允许的 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 超过允许的 %2&#xa0;字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>字节 %1 处无法解码的转义</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>字节 %1 处在类型之前结束的 Variant 值</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>字节 %1 处经过转义的“@”</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>字节 %2 处设置无法保存的类型 %1 的 Variant 值</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptions</name>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>文件名不正确</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>没有写入文件的权限，或文件名组成部分中有不正确的字符。</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>单独保存选项说明</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>位置：保存静态图像的文件夹；用“浏览”选择。

文件名：最多三个部分，按您指定的顺序连接：条形码或二维码字段、字母数字字段，以及带三位起始编号的名称字段。顺序 0 表示不使用该部分；1 到 3 表示将其作为第一到第三部分。名称内容改变时，起始编号重新从 001 开始。各部分自动用“_”连接。不能用于文件名的特殊字符将被替换为“_”并给出提示。

图像格式：静态图像的文件类型及其选项。

两个复选框默认关闭。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>文件保存设置</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>文件名（前缀 + 3 位数字编号）</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>顺序：</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>字母 | 数字</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>起始编号：</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>图像格式</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>拍摄后显示此对话框</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>根据文件名创建新的目标文件夹</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>无法恢复之前的设置；在首选项中所做的更改仍然有效。
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Image count must be greater than 1!</source>
        <translation>图像数量必须大于 1！</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>持续时间必须大于 0！</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>持续时间不能超过 24h！</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>间隔必须大于曝光时间！</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>持续时间过短或图像数量过多！</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>持续时间过短或间隔过长！</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>帧 %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>主题 %1 无效：%2（第 %3 行）</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>主题 %1 无效：%2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>不允许文档类型声明和实体</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>根元素必须是 &lt;theme&gt;</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>意外的元素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>颜色名称“%1”不是标识符</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>颜色“%1”被定义了两次</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>“%2”的“%1”不是颜色</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>超过 %1 种颜色</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>未定义任何颜色</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1：显示已结束，程序也随之结束。</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>显示隐藏的对话框</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>服务模式</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>本地相机</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>存储选项</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>样式元素</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>附加服务</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>要启用/停用服务模式，请重新启动应用程序！</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>许可证...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>错误：在安装位置未找到许可证文件。</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>上次会话</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>用户配置文件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>用户配置文件： </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>配置文件名称设置</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>新配置文件名称：</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>受保护配置文件的密码？</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>密码错误，无法删除配置文件！</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>无法删除配置文件！</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>无法保存 %1：无法写入此类型的文件。</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>上次 %1 会话未正常关闭。是否使用上次成功会话的设置？如果选择“否”，会话将使用最近的设置。</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>覆盖设置</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>当前设置将被所选配置文件中的值覆盖！
如果要保留当前设置，请按“取消”
并保存到新的配置文件中。</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>请输入配置文件名称。</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>配置文件名称不能包含“/”或“\”。</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>配置文件名称不能以点开头，也不能包含“..”。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>名称“%1”属于本次会话的设置，请选择其他名称。</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>无法覆盖受保护的配置文件！</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>配置文件密码？</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>配置文件密码只能包含 Latin-1 字符集中的字母、数字和符号。配置文件未保存。</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>已启用高视频质量。如果硬件资源不足，视频帧率可能会下降！</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>更换镜头</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>您更换了镜头吗？如果是，请确保已选择正确的物镜校准。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>请确保已选择正确的校准。
是否继续？</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>延时摄影</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>将使用该校准。
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>您已将校准设置为：%1。
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>单次拍摄</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>拍摄失败</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>拍摄失败。请重试！</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>拍摄失败。无法读取图像。</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>不支持的图像格式。无法解码图像。</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>解码失败</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>拍摄失败。无法写入图像。</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>启动延时摄影失败</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>未启用自动保存，无法启动延时摄影！</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>相机已关闭。</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>与相机服务器的连接已断开。</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>相机已不可用。</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>拍摄失败。相机未拍摄静态图像。</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>拍摄失败。相机未拍摄静态图像：
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>延时摄影已结束</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>延时摄影在第一张静态图像之前结束。%1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>延时摄影已结束。%1
保留的静态图像：%3 张中的 %2 张，位于 %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1（已拍摄 %2/%3 张静态图像）</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>未开始拍摄</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>载物台在其输入发送的移动之后 %1&#xa0;秒内未报告静止，因此未拍摄任何内容。</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>载物台移动中</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>无法写入数据文件夹 %1：%2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>选择要使用的相机。将激活其设备集并开始实时视频。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>相机选择</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>选择要使用的相机。</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>设备配置</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 超出范围 %2 至 %3，未被采用。</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>请输入 %1 至 %2 之间的数字。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>“%1”不是整数，未被采用。请输入 %2 至 %3 之间的整数。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>“%1”不是最多带 %2 位小数的数字，未被采用。请输入 %3 至 %4 之间的数字。</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 未被采用。</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>此字段的小数点符号是“%1”。</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>相机“%1”未连接。一旦找到即会激活。</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>无法开始实时视频</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>无法停止实时视频</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>相机未开始拍摄静态图像</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>相机未开始慢动作录制</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>相机未开始录制</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 正在结束：信号 %2 要求结束。</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 正在关闭。</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>已完成并保留：%1。</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>未完成：%1。</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>被中断的延时摄影：%1。</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>程序不等待未完成的内容。</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>关闭未在 %1&#xa0;秒内结束：程序不等待它而结束。</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>无法保存本次会话的设置（%1），也无法为下次启动保留：设置已丢失。</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>无法保存本次会话的设置（%1）。设置保留在 %2 中，下次启动时会提供。</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>无法保存本次会话的设置。</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>本次会话的设置保留在 %1 中，下次启动时会提供。</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>更改对象</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>删除对象</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>描述：与下一张图像一起保存的文本</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>镜头（物镜）： </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>放大镜/选择/抓手工具</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>录制/实时</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>适应屏幕/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>实时 (fps)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>当前帧率可能受硬件限制！</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>当前帧率可能受硬件限制！请在“首选项-&gt;设备配置”中设置帧率上限以降低 CPU 占用。</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Quit Application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>正在录制。确定要退出应用程序吗？
所有未保存的数据都将丢失</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>确定要退出应用程序吗？
所有现有测量和注释都将丢失</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>正在加载语言翻译...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>正在创建图形...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>正在加载插件...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>正在初始化相机和设备...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>正在完成...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>慢动作视频</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>录制时间</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>减速比</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>最长录制时间</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>指定慢动作录制的最长时间（秒）。</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>录制视频减速比</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>录制视频相对于相机输入的减速比。这是设置录制帧率的另一种方式，两个值相互关联。</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>TaGuiSnapshotUi</name>
    <message>
        <source>If checked, recorded image will be taken quickly from the live view stream instead of making camera shot.</source>
        <translation>选中后，将直接从实时视图流中快速获取图像，而不是由相机拍摄。</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>快速拍摄</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>快速记录开/关</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤消</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>未校准</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>图像数量</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>剩余图像</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>h</source>
        <translation>时</translation>
    </message>
    <message>
        <source>m</source>
        <translation>分</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
</context>
<context>
    <name>TaGuiTitleBarStripUi</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>PELMORA ORVANTA</source>
        <translation>PELMORA ORVANTA</translation>
    </message>
</context>
<context>
    <name>TaGuiToolBarUi</name>
    <message>
        <source>Open / Collapse Toolbar</source>
        <translation>展开 / 折叠工具栏</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>无法读取设置配置文件：%1。当前设置仍然有效。</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>无法读取设置配置文件：%1。本次会话使用默认设置，且不会替换已存储的设置。</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>无法创建配置文件：%1（%2）</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>被拒绝的配置文件已保留为 %1。</translation>
    </message>
</context>
<context>
    <name>TaRefusalText</name>
    <message>
        <source>%1 %2</source>
        <comment>a sentence that refuses, then the sentence of its reason: joined as the language writes two sentences one after the other</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>TaSecPanelGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>工作区。用于查看和处理图像。</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>此处只能显示图像文件：%1。</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>该文件位于另一台计算机（%1）上：此处只显示本计算机的文件。</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>无法创建数据文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>无法锁定数据文件夹 %1（%2），也无法锁定其中的文件 %3（%4）</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>创建者：%1 %2 ver. %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>程序在静态图像命名前已关闭；已保存为 %1</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>文件保存错误：%1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>图像保存错误：%1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>Freetype 转换返回了空图像</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>不支持的图像格式</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>文件名无效：%1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>文件 %1 已存在</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>是否覆盖现有文件？</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>当前内核图像返回了空代理</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>当前内核图像生成了空的代理图像</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>尝试将图像放入保存队列时超时</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>正在保存的静态图像</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>未完成：%1。</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>静态图像</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>拆分图像视图</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>无法合成要导出的图像：%1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>%1 未显示。</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>将测量嵌入静态图像</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1（%2&#xa0;秒内未开始）</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1（%2&#xa0;秒内未完成；已写入 %3&#xa0;MB）</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>无法读取样式 %1 的任何主题，因此工具按钮将不显示图片。主题“%2”被拒绝：%3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>样式文件夹 %1 不存在或不包含任何样式</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>所选样式 %1 的“themes”文件夹不存在或不包含任何主题</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>折叠 / 展开</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>无法录制</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>无法录制，或所选压缩器与相机媒体不兼容。</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>录制已结束。%1
此前录制的视频保存在 %2</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>录制已结束。%1
未保留任何视频文件。</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>录制已结束</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>录制已结束：%1。
此前录制的视频保存在 %2</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>录制已结束：%1。
未保留任何视频文件。</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>无法开始录制：
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>工作区。用于查看和处理图像。</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>延时摄影</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>VideoMode</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>文件或文件夹不存在</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>路径的一部分不是文件夹</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁盘配额已用完</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>磁盘报告输入/输出错误</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>路径包含过多符号链接</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>文件正在使用中</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 是文件，不是文件夹</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>写入已中断</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>磁盘不允许此名称或此操作</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>磁盘不支持此操作</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>磁盘上没有可用的锁</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>网络磁盘已不再识别该文件</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>磁盘未及时响应</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>设备不可用</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>系统报告：%1（错误 %2）</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>磁盘不支持锁</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>周长</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>图像尺寸 %1 x %2 超出每边 0 到 %3&#xa0;像素的范围</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>%1 x %2&#xa0;像素的图像需要 %3&#xa0;字节，超过 %4 的上限</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>图像编码失败</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>%1 被拒绝：其像素分 %2 次扫描传送，超过 JPEG 文件允许的 %3 次</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>%1 被拒绝：其像素分布在 %2 个条带或图块中，超过 TIFF 文件允许的 %3 个</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>%1 格式错误：其第一个目录始于文件头之内</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>%1 格式错误：其图像的某个尺寸值位于第一个目录之内</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>图像文件中的采样类型 %1 不受支持</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>其 %1 x %2&#xa0;像素（共 %3&#xa0;像素）超过图像文件允许的 %4&#xa0;像素</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>无法转换 %1 位图像</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>%1 被拒绝：要跳过的元数据分布在超过 %2 个分开的位置</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 被拒绝：%2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>%1 格式错误或被截断</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>%1 不是已知格式的图像文件</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>无法读取 %1 的格式（%2）</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>其 %1 x %2&#xa0;像素占用 %3&#xa0;字节，超过图像文件允许占用的 %4&#xa0;字节</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>读取其 %1 x %2&#xa0;像素时同时占用 %3&#xa0;字节内存，超过读取图像文件允许占用的 %4&#xa0;字节</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>%1 被拒绝：其压缩像素解压后超过其各行所需的 %2&#xa0;字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>%1 被拒绝：其编码像素超过了该尺寸图像可能需要的 %2&#xa0;字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>%1 被拒绝：除像素外，它包含的数据超过了图像文件在像素之外可包含的 %2&#xa0;字节</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>%1 格式错误：其某个数据块的类型不是四个字母</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>%1 是以本程序不读取的方式压缩的 BMP</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>%1 是每像素 %2 位的 BMP，本程序不读取</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>%1 格式错误：其压缩像素超出了图像的各行</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>创建对象</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>更改对象</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>删除对象</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>其解码器的应答超出了它声明的图像</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 被拒绝：%2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>它占用的处理器时间超过了同样大小的图像所需</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>其解码器异常结束</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>它占用的内存超过了同样大小的图像所需</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>无法读取 %1：无法启动图像解码器 %2</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>已取消读取 %1</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>读取在 %1&#xa0;秒内没有任何进展</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>%1 未被读取：其解码器被程序外部强行终止（由操作员，或由系统在内存不足时）</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1（丢失的帧：%2 / %3）</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1（%2&#xa0;秒内未完成）</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>%1 被拒绝：其中包含 %2</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>在偏移 %2 处包含控制字节 0x%1</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>不包含任何“[group]”或“key=value”形式的行</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>%1 不是设置配置文件（INI 文件）：%2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>%1 不是设置配置文件（INI 文件）</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>无法写入 %1 的工作副本</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>无法写入设置配置文件 %1：写入的文件不完整（磁盘是否已满？）</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>%1 超过 %2&#xa0;字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>XML 文本</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 被拒绝：文档嵌套过深（元素嵌套超过 %2 层，第 %3 行）</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 被拒绝：它包含文档类型声明</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>超过 %1 个元素、注释和处理指令</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>一个属性超过 %1 个的元素</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>一个区分其属性名需要超过 %1 次字符比较的元素</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>区分其名称总共需要超过 %1 次字符比较的属性</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>超过 %1 个属性</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 被拒绝：文档过宽（%2，第 %3 行）</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>“%1...”（长 %2 个字符的名称）</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 被拒绝：它声明了编码 %2（XML 仅以 UTF-8、US-ASCII 或 ISO-8859-1 读取，或以带字节顺序标记的 UTF-16 读取，且只按其字节实际使用的编码读取）</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>不是有效 %1 的字节</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 不是格式正确的 XML（第 %2 行，第 %3 列）：%4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> 应用程序已在运行！！！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>正在创建主窗口...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 未启动：无法确保没有其他 %1 同时使用其数据文件夹。
%2。</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1。
程序可以运行，但无法保存本次会话的设置，也无法写入日志。</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 未启动：无法连接到显示器 %2。</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 未启动：未指定用于显示其窗口的显示器（未设置 DISPLAY）。</translation>
    </message>
</context>
</TS>
