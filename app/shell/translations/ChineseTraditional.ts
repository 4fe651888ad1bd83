<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 有 %2&#xa0;位元組，超過允許的 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 超過允許的 %2&#xa0;位元組</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>位元組 %1 處無法解碼的跳脫字元</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>位元組 %1 處在類型之前結束的 Variant 值</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>位元組 %1 處經跳脫的「@」</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>位元組 %2 處設定無法保存的類型 %1 的 Variant 值</translation>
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
        <translation>檔案名稱不正確</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>沒有寫入檔案的權限，或檔案名稱組成部分中有不正確的字元。</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>個別儲存選項說明</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>位置：儲存靜態影像的資料夾；以「瀏覽」選擇。

檔案名稱：最多三個部分，依您指定的順序連接：條碼或 QR 碼欄位、英數字欄位，以及帶有三位數起始編號的名稱欄位。順序 0 表示不使用該部分；1 到 3 表示將其作為第一到第三部分。名稱內容變更時，起始編號會回到 001。各部分會自動以「_」連接。無法用於檔案名稱的特殊字元會替換為「_」並提出通知。

影像格式：靜態影像的檔案類型及其選項。

兩個核取方塊預設為關閉。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟目錄</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>檔案儲存設定</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>檔案名稱（前置字元 + 3 位數編號）</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>順序：</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>條碼</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>字母 | 數字</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>起始編號：</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>影像格式</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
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
        <translation>拍攝後顯示此對話方塊</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>依檔案名稱建立新的目標資料夾</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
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
        <translation>無法還原先前的設定；在偏好設定中所做的變更仍然有效。
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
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
        <translation>影像數量必須大於 1！</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>持續時間必須大於 0！</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>持續時間不可超過 24h！</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>間隔必須大於曝光時間！</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>持續時間太短或影像數量太多！</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>持續時間太短或間隔太長！</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>影格 %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>主題 %1 無效：%2（第 %3 行）</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>主題 %1 無效：%2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>不允許文件類型宣告和實體</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>根元素必須是 &lt;theme&gt;</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>非預期的元素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>色彩名稱「%1」不是識別碼</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>色彩「%1」被定義了兩次</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>「%2」的「%1」不是色彩</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>超過 %1 種色彩</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>未定義任何色彩</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1：顯示已結束，程式也隨之結束。</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>簡報模式</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格線</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>記錄檔</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>顯示隱藏的對話方塊</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>服務模式</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>本機相機</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>儲存選項</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>狀態列</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>樣式元素</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>其他服務</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>若要啟用/停用服務模式，請重新啟動應用程式！</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>授權...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>錯誤：在安裝位置找不到授權檔案。</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>授權</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>上次工作階段</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>使用者設定檔</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>使用者設定檔： </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>設定檔名稱設定</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>新設定檔名稱：</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>受保護設定檔的密碼？</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>密碼錯誤，無法刪除設定檔！</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>無法刪除設定檔！</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>無法儲存 %1：無法寫入此類型的檔案。</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>上次的 %1 工作階段未正常關閉。是否使用上次成功工作階段的設定？若選擇「否」，工作階段將使用最近的設定。</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>覆寫設定</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>目前的設定將被所選設定檔的值覆寫！
若要保留目前設定，請按「取消」
並儲存至新的設定檔。</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>請輸入設定檔名稱。</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>設定檔名稱不可包含「/」或「\」。</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>設定檔名稱不可以點開頭，也不可包含「..」。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>名稱「%1」屬於此工作階段的設定，請選擇其他名稱。</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>無法覆寫受保護的設定檔！</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>設定檔密碼？</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>設定檔密碼只能包含 Latin-1 字元集的字母、數字和符號。設定檔未儲存。</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>已啟用高視訊品質。若硬體資源不足，視訊影格速率可能會降低！</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>更換鏡頭</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>您更換鏡頭了嗎？若是，請確認已選擇正確的物鏡校正。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>請確認已選擇正確的校正。
是否繼續？</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>縮時攝影</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>將使用此校正。
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>您已將校正設定為：%1。
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>單張拍攝</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>拍攝失敗</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>拍攝失敗。請再試一次！</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>拍攝失敗。無法讀取影像。</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>不支援的影像格式。無法解碼影像。</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>解碼失敗</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>拍攝失敗。無法寫入影像。</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>啟動縮時攝影失敗</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>未啟用自動儲存，無法啟動縮時攝影！</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>相機已關閉。</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>與相機伺服器的連線已中斷。</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>相機已無法使用。</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>拍攝失敗。相機未拍攝靜態影像。</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>拍攝失敗。相機未拍攝靜態影像：
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>縮時攝影已結束</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>縮時攝影在第一張靜態影像之前結束。%1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>縮時攝影已結束。%1
保留的靜態影像：%3 張中的 %2 張，位於 %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1（已拍攝 %2/%3 張靜態影像）</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>未開始拍攝</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>載物台在其輸入送出的移動之後 %1&#xa0;秒內未回報靜止，因此未拍攝任何內容。</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>載物台移動中</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>無法寫入資料夾 %1：%2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>選擇要使用的相機。其裝置組將會啟用，並開始即時視訊。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>相機選擇</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>選擇要使用的相機。</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>裝置設定</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 超出範圍 %2 至 %3，未被採用。</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>請輸入 %1 至 %2 之間的數字。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>「%1」不是整數，未被採用。請輸入 %2 至 %3 之間的整數。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>「%1」不是最多帶 %2 位小數的數字，未被採用。請輸入 %3 至 %4 之間的數字。</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 未被採用。</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>此欄位的小數點符號是「%1」。</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>相機「%1」未連接。一旦找到即會啟用。</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>無法開始即時視訊</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>無法停止即時視訊</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>相機未開始拍攝靜態影像</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>相機未開始慢動作錄影</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>相機未開始錄影</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 正在結束：訊號 %2 要求結束。</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 正在關閉。</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>已完成並保留：%1。</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>未完成：%1。</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>被中斷的縮時攝影：%1。</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>程式不等待未完成的內容。</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>關閉未在 %1&#xa0;秒內結束：程式不等待它而結束。</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>無法儲存本次工作階段的設定（%1），也無法為下次啟動保留：設定已遺失。</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>無法儲存本次工作階段的設定（%1）。設定保留在 %2 中，下次啟動時會提供。</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>無法儲存本次工作階段的設定。</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>本次工作階段的設定保留在 %1 中，下次啟動時會提供。</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;位元組</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>變更物件</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>刪除物件</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>不再顯示</translation>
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
        <translation>描述：與下一張影像一起儲存的文字</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>鏡頭（物鏡）： </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>放大鏡/選取/手形工具</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>錄影/即時</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>符合螢幕/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>即時 (fps)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>目前的影格速率可能受硬體限制！</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>目前的影格速率可能受硬體限制！請在「偏好設定-&gt;裝置設定」中設定影格速率上限，以降低 CPU 使用率。</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Quit Application</source>
        <translation>結束應用程式</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>正在錄影。確定要結束應用程式嗎？
所有未儲存的資料都將遺失</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>確定要結束應用程式嗎？
所有現有的測量和註解都將遺失</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>正在載入語言翻譯...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>正在建立圖形...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>正在載入外掛程式...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>頁首</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>正在初始化相機和裝置...</translation>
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
        <translation>慢動作視訊</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>錄影時間</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>減速比</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>最長錄影時間</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>指定慢動作錄影的最長時間（秒）。</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>錄影視訊減速比</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>錄影視訊相對於相機輸入的減速比。這是設定錄影 fps 的另一種方式，兩個值互相關聯。</translation>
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
        <translation>勾選後，將直接從即時檢視串流快速擷取影像，而不是由相機拍攝。</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>快速拍攝</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>快速錄製開/關</translation>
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
        <translation>復原</translation>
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
        <translation>未校正</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>影像數量</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>剩餘影像</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>h</source>
        <translation>時</translation>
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
        <translation>關閉</translation>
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
        <translation>展開 / 收合工具列</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>無法讀取設定檔：%1。目前的設定仍然有效。</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>無法讀取設定檔：%1。此工作階段使用預設設定，且不會取代已儲存的設定。</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>無法建立設定檔：%1（%2）</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>被拒絕的設定檔已保留為 %1。</translation>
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
        <translation>工作區。用於檢視和處理影像。</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>此處只能顯示影像檔案：%1。</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>該檔案位於另一台電腦（%1）上：此處只顯示本電腦的檔案。</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>無法建立資料資料夾 %1：%2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>無法鎖定資料資料夾 %1（%2），也無法鎖定其中的檔案 %3（%4）</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>建立者：%1 %2 ver. %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>程式在靜態影像命名前已關閉；已儲存為 %1</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>檔案儲存錯誤：%1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>影像儲存錯誤：%1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>Freetype 轉換傳回了空影像</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>不支援的影像格式</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>檔案名稱無效：%1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>檔案 %1 已存在</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>是否覆寫現有檔案？</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>目前的核心影像傳回了空的代理</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>目前的核心影像產生了空的代理影像</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>嘗試將影像放入儲存佇列時逾時</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>正在儲存的靜態影像</translation>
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
        <translation>靜態影像</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>分割影像檢視</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>無法合成要匯出的影像：%1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>%1 未顯示。</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>將測量嵌入靜態影像</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1（%2&#xa0;秒內未開始）</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1（%2&#xa0;秒內未完成；已寫入 %3&#xa0;MB）</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>無法讀取樣式 %1 的任何主題，因此工具按鈕將不顯示圖片。主題「%2」被拒絕：%3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>樣式資料夾 %1 不存在或不包含任何樣式</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>所選樣式 %1 的「themes」資料夾不存在或不包含任何主題</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>摺疊 / 展開</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否要取代？</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>無法錄影</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>無法錄影，或所選的壓縮器與相機媒體不相容。</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>錄影已結束。%1
此前錄製的影片保存在 %2</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>錄影已結束。%1
未保留任何影片檔案。</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>錄影已結束</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>錄影已結束：%1。
此前錄製的影片保存在 %2</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>錄影已結束：%1。
未保留任何影片檔案。</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>無法開始錄影：
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>工作區。用於檢視和處理影像。</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>縮時攝影</translation>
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
        <translation>視訊</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>存取遭拒</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>檔案或資料夾不存在</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>路徑的一部分不是資料夾</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>這是一個資料夾</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁碟配額已用盡</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>檔案過大</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁碟為唯讀</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>磁碟回報輸入/輸出錯誤</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名稱過長</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>路徑包含過多符號連結</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開啟的檔案過多</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>檔案正在使用中</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 是檔案，不是資料夾</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>寫入已中斷</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>磁碟不允許此名稱或此操作</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>磁碟不支援此操作</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>磁碟上沒有可用的鎖定</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>網路磁碟已不再識別該檔案</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>磁碟未及時回應</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>裝置無法使用</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>系統回報：%1（錯誤 %2）</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>磁碟不支援鎖定</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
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
        <translation>面積</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>周長</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>影像尺寸 %1 x %2 超出每邊 0 到 %3&#xa0;像素的範圍</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>%1 x %2&#xa0;像素的影像需要 %3&#xa0;位元組，超過 %4 的上限</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>影像編碼失敗</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>%1 遭拒絕：其像素分 %2 次掃描傳送，超過 JPEG 檔案允許的 %3 次</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>%1 遭拒絕：其像素分布在 %2 個條帶或圖塊中，超過 TIFF 檔案允許的 %3 個</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>%1 格式錯誤：其第一個目錄始於檔頭之內</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>%1 格式錯誤：其影像的某個尺寸值位於第一個目錄之內</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>影像檔案中的取樣類型 %1 不受支援</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>其 %1 x %2&#xa0;像素（共 %3&#xa0;像素）超過影像檔案允許的 %4&#xa0;像素</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>無法轉換 %1 位元影像</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>%1 遭拒絕：要略過的中繼資料分布在超過 %2 個分開的位置</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 遭拒絕：%2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>%1 格式錯誤或遭截斷</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>%1 不是已知格式的影像檔案</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>無法讀取 %1 的格式（%2）</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>其 %1 x %2&#xa0;像素佔用 %3&#xa0;位元組，超過影像檔案允許佔用的 %4&#xa0;位元組</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>讀取其 %1 x %2&#xa0;像素時同時佔用 %3&#xa0;位元組記憶體，超過讀取影像檔案允許佔用的 %4&#xa0;位元組</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>%1 遭拒絕：其壓縮像素解壓後超過其各列所需的 %2&#xa0;位元組</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>%1 遭拒絕：其編碼像素超過了該尺寸影像可能需要的 %2&#xa0;位元組</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>%1 遭拒絕：除像素外，它包含的資料超過了影像檔案在像素之外可包含的 %2&#xa0;位元組</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>%1 格式錯誤：其某個資料塊的類型不是四個字母</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>%1 是以本程式不讀取的方式壓縮的 BMP</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>%1 是每像素 %2 位元的 BMP，本程式不讀取</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>%1 格式錯誤：其壓縮像素超出了影像的各列</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>建立物件</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>變更物件</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>刪除物件</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>其解碼器的回應超出了它宣告的影像</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 遭拒絕：%2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>它佔用的處理器時間超過了同樣大小的影像所需</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>其解碼器異常結束</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>它佔用的記憶體超過了同樣大小的影像所需</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>無法讀取 %1：無法啟動影像解碼器 %2</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>已取消讀取 %1</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>讀取在 %1&#xa0;秒內沒有任何進展</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>%1 未被讀取：其解碼器遭程式外部強制終止（由操作員，或由系統在記憶體不足時）</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1（遺失的影格：%2 / %3）</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1（%2&#xa0;秒內未完成）</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>%1 遭拒絕：其中包含 %2</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>在位移 %2 處包含控制位元組 0x%1</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>不包含任何「[group]」或「key=value」形式的行</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>%1 不是設定檔（INI 檔案）：%2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>%1 不是設定檔（INI 檔案）</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>無法寫入 %1 的工作副本</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>無法寫入設定檔 %1：寫入的檔案不完整（磁碟是否已滿？）</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>%1 超過 %2&#xa0;位元組</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>XML 文字</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 被拒絕：文件巢狀過深（元素巢狀超過 %2 層，第 %3 行）</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 被拒絕：它包含文件類型宣告</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>超過 %1 個元素、註解和處理指令</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>一個屬性超過 %1 個的元素</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>一個區分其屬性名稱需要超過 %1 次字元比較的元素</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>區分其名稱總共需要超過 %1 次字元比較的屬性</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>超過 %1 個屬性</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 被拒絕：文件過寬（%2，第 %3 行）</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>「%1...」（長 %2 個字元的名稱）</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 被拒絕：它宣告了編碼 %2（XML 僅以 UTF-8、US-ASCII 或 ISO-8859-1 讀取，或以帶位元組順序標記的 UTF-16 讀取，且只按其位元組實際使用的編碼讀取）</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>不是有效 %1 的位元組</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 不是格式正確的 XML（第 %2 行，第 %3 欄）：%4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>錯誤！</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> 應用程式已在執行中！！！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>正在建立主視窗...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 未啟動：無法確保沒有其他 %1 同時使用其資料夾。
%2。</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1。
程式可以執行，但無法儲存本次工作階段的設定，也無法寫入記錄。</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 未啟動：無法連線到顯示器 %2。</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 未啟動：未指定用於顯示其視窗的顯示器（未設定 DISPLAY）。</translation>
    </message>
</context>
</TS>
