<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 は %2&#xa0;バイトあり、許容される %3 を超えています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 は許容される %2&#xa0;バイトを超えています</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>バイト %1 にデコードできないエスケープ</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>バイト %1 に型の前で終わる Variant 値</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>バイト %1 にエスケープされた「@」</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>バイト %2 に設定が保持しない型 %1 の Variant 値</translation>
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
        <translation>無効なファイル名</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>ファイルへの書き込み権限がないか、ファイル名の構成要素に無効な文字があります。</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>個別保存オプションの説明</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>保存先: 静止画を保存するフォルダーです。[参照] で選択します。

ファイル名: 指定した順序で結合される最大 3 つの部分です。バーコード/QR コード欄、英数字欄、および 3 桁の開始番号付きの名前欄があります。順序 0 はその部分を使用しません。1～3 はその部分を 1～3 番目にします。名前の内容が変わると、開始番号は 001 に戻ります。各部分は自動的に「_」で結合されます。ファイル名に使用できない特殊文字は「_」に置き換えられ、通知されます。

画像形式: 静止画のファイル形式とそのオプションです。

2 つのチェックボックスは既定でオフです。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>ファイル保存設定</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>ファイル名 (プレフィックス + 3 桁の番号)</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>順序：</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>英字 | 数字</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>開始番号：</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>画像形式</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション：</translation>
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
        <translation>撮影後にこのダイアログを表示</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>ファイル名から新しい保存先フォルダーを作成</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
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
        <translation>以前の設定を復元できませんでした。環境設定で行った変更は引き続き有効です。
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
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
        <translation>画像数は 1 より大きくする必要があります！</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>撮影時間は 0 より大きくする必要があります！</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>撮影時間は 24 時間を超えられません！</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>間隔は露光時間より長くする必要があります！</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>撮影時間が短すぎるか、画像数が多すぎます！</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>撮影時間が短すぎるか、間隔が長すぎます！</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>フレーム %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>テーマ %1 は無効です: %2 (%3 行目)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>テーマ %1 は無効です: %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>文書型宣言と実体は使用できません</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>ルート要素は &lt;theme&gt; でなければなりません</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>予期しない要素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>色名「%1」は識別子ではありません</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>色「%1」が二重に定義されています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>「%2」の「%1」は色ではありません</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>%1 色を超えています</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>色が定義されていません</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1: ディスプレイが終了したため、プログラムも終了しました。</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>プレゼンテーションモード</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>ログファイル</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>非表示のダイアログを表示</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>サービスモード</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>ローカルカメラ</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>保存オプション</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>デバイス構成</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>スタイル要素</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>追加サービス</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>サービスモードを有効/無効にするには、アプリケーションを再起動してください！</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>ライセンス...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>エラー: インストール先にライセンスファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>前回のセッション</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>ユーザープロファイル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>ユーザープロファイル： </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>プロファイル名の設定</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>新しいプロファイル名：</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>保護されたプロファイルのパスワード？</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>パスワードが正しくないため、プロファイルを削除できませんでした！</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>プロファイルを削除できませんでした！</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>%1 を保存できません: この種類のファイルは書き込めません。</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>前回の %1 セッションは正しく終了しませんでした。最後に正常に終了したセッションの設定を使用しますか？ [いいえ] を選択すると、直近の設定が使用されます。</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>設定の上書き</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>現在の設定は、選択したプロファイルの値で上書きされます！
保持する場合は [キャンセル] を押して、
新しいプロファイルに保存してください。</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>プロファイルの名前を入力してください。</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>プロファイル名に「/」または「\」は使用できません。</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>プロファイル名の先頭をドットにしたり、「..」を含めたりすることはできません。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>名前「%1」はこのセッションの設定に使用されています。別の名前を選択してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>保護されたプロファイルを上書きできませんでした！</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>プロファイルのパスワード？</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>プロファイルのパスワードには、Latin-1 文字セットの文字、数字、記号のみ使用できます。プロファイルは保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>高画質ビデオが有効です。ハードウェアリソースが不足すると、ビデオのフレームレートが低下する場合があります！</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>レンズ交換</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>レンズを交換しましたか？ 交換した場合は、正しい対物レンズの校正が選択されていることを確認してください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>正しい校正が選択されていることを確認してください。
続行しますか？</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>タイムラプス</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>校正が使用されます。
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>校正を %1 に設定しました。
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>シングルショット</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>撮影に失敗しました</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>撮影に失敗しました。もう一度お試しください！</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>撮影に失敗しました。画像を読み取れません。</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>サポートされていない画像形式です。画像をデコードできません。</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>デコードに失敗しました</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>撮影に失敗しました。画像を書き込めません。</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>タイムラプスを開始できませんでした</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>自動保存が有効になっていないため、タイムラプスを開始できません！</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>カメラの電源が切られました。</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>カメラサーバーとの接続が切れました。</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>カメラが利用できなくなりました。</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>撮影に失敗しました。カメラが静止画を撮影しませんでした。</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>撮影に失敗しました。カメラが静止画を撮影しませんでした:
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>タイムラプスが終了しました</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>タイムラプスは最初の静止画の前に終了しました。%1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>タイムラプスが終了しました。%1
保存された静止画: %3 枚中 %2 枚 (%4)</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (%3 枚中 %2 枚の静止画を撮影)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>撮影は開始されませんでした</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>入力によって送られた移動の後 %1&#xa0;秒以内にステージが停止を報告しなかったため、何も撮影されませんでした。</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>ステージ移動中</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>データフォルダー %1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>使用するカメラを選択します。そのデバイスセットが有効になり、ライブ映像が開始します。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>カメラの選択</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>使用するカメラを選択します。</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>デバイス構成</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 は範囲 %2 ～ %3 の外にあるため、受け付けられませんでした。</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>%1 ～ %2 の数値を入力してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>「%1」は整数ではないため、受け付けられませんでした。%2 ～ %3 の整数を入力してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>「%1」は小数点以下 %2 桁以内の数値ではないため、受け付けられませんでした。%3 ～ %4 の数値を入力してください。</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 は受け付けられませんでした。</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>この欄の小数点記号は「%1」です。</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>カメラ「%1」は接続されていません。見つかり次第アクティブになります。</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>ライブ映像を開始できません</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>ライブ映像を停止できません</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>カメラが静止画の撮影を開始しませんでした</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>カメラがスロー録画を開始しませんでした</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>カメラが録画を開始しませんでした</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 を終了します: シグナル %2 による要求です。</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 を閉じます。</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>書き終えて保存しました: %1。</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>書き終えられませんでした: %1。</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>途中で打ち切られたタイムラプス: %1。</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>プログラムは完了しなかったものを待ちません。</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>終了処理が %1&#xa0;秒以内に完了しませんでした: プログラムはそれを待たずに終了します。</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>このセッションの設定を保存できず (%1)、次回の起動のために残すこともできませんでした: 設定は失われました。</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>このセッションの設定を保存できませんでした (%1)。設定は %2 に残り、次回の起動時に提示されます。</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>このセッションの設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>このセッションの設定は %1 に残り、次回の起動時に提示されます。</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>オブジェクトを変更</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>オブジェクトを削除</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>説明: 次の画像と一緒に保存されるテキスト</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>レンズ (対物レンズ)： </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>拡大鏡/選択/ハンドツール</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>録画/ライブ</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>画面に合わせる/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>ライブ (fps)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>現在のフレームレートはハードウェアにより制限される場合があります！</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>現在のフレームレートはハードウェアにより制限される場合があります！ CPU 使用率を下げるには、[環境設定] &gt; [デバイス構成] でフレームレートの上限を設定してください。</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Quit Application</source>
        <translation>アプリケーションの終了</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>録画中です。アプリケーションを終了しますか？
保存されていないデータはすべて失われます</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>アプリケーションを終了しますか？
すべての計測結果と注釈が失われます</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>言語ファイルを読み込んでいます...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>グラフィックを作成しています...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>プラグインを読み込んでいます...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>カメラとデバイスを初期化しています...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>最終処理中...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>スロー録画</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>録画時間</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>スロー倍率</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>最大録画時間</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>スローモーション録画の最大時間を秒単位で指定します。</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>録画ビデオのスロー倍率</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>カメラ入力に対する録画ビデオのスロー倍率です。録画 fps の代わりに指定できます。両方の値は連動します。</translation>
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
        <translation>オンにすると、カメラで撮影する代わりに、ライブ映像ストリームから画像をすばやく取得します。</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>高速撮影</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>高速撮影のオン/オフ</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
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
        <translation>画像数</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>撮影時間</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>残り画像数</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>h</source>
        <translation>時間</translation>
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
        <translation>ミリ秒</translation>
    </message>
</context>
<context>
    <name>TaGuiTitleBarStripUi</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>ツールバーを開く / 折りたたむ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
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
        <translation>解像度：</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>設定プロファイルを読み取れません: %1。現在の設定は引き続き有効です。</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>設定プロファイルを読み取れません: %1。このセッションはデフォルト設定を使用し、保存されている設定は置き換えません。</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>プロファイルファイルを作成できません: %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>拒否されたプロファイルは %1 として保存されています。</translation>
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
        <translation>作業領域です。画像の表示と操作に使用します。</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>ここに表示できるのは画像ファイルだけです: %1。</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>ファイルは別のコンピューター (%1) 上にあります。ここにはこのコンピューターのファイルだけが表示されます。</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>データフォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>データフォルダー %1 (%2) もその中のファイル %3 (%4) もロックできません</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>作成元：%1 %2 ver. %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>静止画に名前が付けられる前にプログラムが終了しました。%1 として保存されています</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>ファイル保存エラー: %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>画像保存エラー: %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>Freetype 変換が空の画像を返しました</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>サポートされていない画像形式です</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>無効なファイル名: %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>ファイル %1 は既に存在します</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>既存のファイルを上書きしますか？</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>現在のカーネル画像が空のプロキシを返しました</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>現在のカーネル画像から空のプロキシ画像が生成されました</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>画像を保存キューに追加しようとしてタイムアウトしました</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>保存中の静止画</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>書き終えられませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>静止画</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>分割画像ビュー</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>エクスポートする画像を合成できません: %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>%1 は表示されません。</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>計測を静止画に焼き込む</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (%2&#xa0;秒以内に開始されませんでした)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (%2&#xa0;秒以内に完了せず、%3&#xa0;MB を書き込み済み)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>スタイル %1 のテーマを読み込めないため、ツールボタンは画像なしで表示されます。テーマ「%2」は拒否されました: %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>スタイルフォルダー %1 が存在しないか、スタイルが含まれていません</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>選択したスタイル %1 の「themes」フォルダーが存在しないか、テーマが含まれていません</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>折りたたむ / 展開</translation>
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
        <translation>%1 は既に存在します。
置き換えますか？</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>録画できません</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>録画できないか、選択したコンプレッサーがカメラのメディアと互換性がありません。</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>録画が終了しました。%1
それまでに録画した動画は %2 に保存されています</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>録画が終了しました。%1
動画ファイルは保存されませんでした。</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>録画が終了しました</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>録画が終了しました: %1。
それまでに録画した動画は %2 に保存されています</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>録画が終了しました: %1。
動画ファイルは保存されませんでした。</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>録画を開始できません:
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>作業領域です。画像の表示と操作に使用します。</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>タイムラプス</translation>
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
        <translation>ビデオ</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>ファイルまたはフォルダーが存在しません</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>パスの一部がフォルダーではありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>ディスククォータを使い切りました</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクは読み取り専用です</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>ディスクが入出力エラーを報告しています</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>パスに含まれるシンボリックリンクが多すぎます</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>ファイルは使用中です</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 はファイルであり、フォルダーではありません</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>書き込みが中断されました</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>ディスクはこの名前またはこの操作を許可していません</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>ディスクはこの操作に対応していません</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>ディスクで使用できるロックがありません</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>ネットワークディスクはこのファイルをもう認識していません</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>ディスクが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>デバイスを使用できません</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>システムが報告しています: %1 (エラー %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>ディスクはロックに対応していません</translation>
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
        <translation>長さ</translation>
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
        <translation>周囲長</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>画像サイズ %1 x %2 が 1 辺あたり 0 ～ %3&#xa0;ピクセルの範囲外です</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>%1 x %2&#xa0;ピクセルの画像には %3&#xa0;バイトが必要で、上限の %4 を超えます</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>画像のエンコードに失敗しました</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>%1 は拒否されました: ピクセルが %2 回のスキャンで送られており、JPEG ファイルに許される %3 回を超えています</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>%1 は拒否されました: ピクセルが %2 個のストリップまたはタイルに分かれており、TIFF ファイルに許される %3 個を超えています</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>%1 は不正な形式です: 最初のディレクトリがヘッダーの内部から始まっています</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>%1 は不正な形式です: 画像のサイズが最初のディレクトリの内部にあります</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>画像ファイル内のサンプル型 %1 はサポートされていません</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>%1 x %2&#xa0;ピクセル (%3&#xa0;ピクセル) が、画像ファイルに許される %4&#xa0;ピクセルを超えています</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>%1 ビット画像を変換できません</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>%1 は拒否されました: 読み飛ばすメタデータが %2 か所を超えて分散しています</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 は拒否されました: %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>%1 は不正な形式か、途中で切れています</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>%1 は既知の形式の画像ファイルではありません</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>%1 の形式 (%2) は読み込めません</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>%1 x %2&#xa0;ピクセルが %3&#xa0;バイトを占め、画像ファイルに許される %4&#xa0;バイトを超えています</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>%1 x %2&#xa0;ピクセルの読み込みに一度に %3&#xa0;バイトのメモリを要し、画像ファイルの読み込みに許される %4&#xa0;バイトを超えています</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>%1 は拒否されました: 圧縮されたピクセルを展開すると、行に必要な %2&#xa0;バイトを超えます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>%1 は拒否されました: 符号化されたピクセルが、そのサイズの画像に必要となり得る %2&#xa0;バイトを超えています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>%1 は拒否されました: ピクセル以外に、画像ファイルがピクセル以外に持てる %2&#xa0;バイトを超えるデータを含んでいます</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>%1 は不正な形式です: チャンクの一つの種類が 4 文字の英字ではありません</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>%1 は、このプログラムが読み取らない方式で圧縮された BMP です</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>%1 はピクセルあたり %2 ビットの BMP で、このプログラムは読み取りません</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>%1 は不正な形式です: 圧縮されたピクセルが画像の行の範囲を超えています</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>オブジェクトを作成</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>オブジェクトを変更</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>オブジェクトを削除</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>デコーダーが宣言した画像を超えて応答しました</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 は拒否されました: %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>同じサイズの画像に必要な量を超えるプロセッサー時間がかかりました</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>デコーダーが異常終了しました</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>同じサイズの画像に必要な量を超えるメモリを使いました</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>%1 を読み込めません: 画像デコーダー %2 を起動できません</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>%1 の読み込みは取り消されました</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>読み込みが %1&#xa0;秒間進みませんでした</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>%1 は読み込まれませんでした: デコーダーがプログラムの外部から強制終了されました (操作者によって、またはメモリ不足時にシステムによって)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (失われたフレーム: %3 中 %2)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (%2&#xa0;秒以内に完了せず)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>%1 は拒否されました: %2 が含まれています</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>オフセット %2 に制御バイト 0x%1 が含まれています</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>「[group]」または「key=value」の形式の行がありません</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>%1 は設定プロファイル (INI ファイル) ではありません: %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>%1 は設定プロファイル (INI ファイル) ではありません</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>%1 の作業用コピーを書き込めません</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>設定プロファイル %1 に書き込めません: 書き込んだファイルが不完全です (ディスクがいっぱいではありませんか?)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>%1 は %2&#xa0;バイトを超えています</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>XML テキスト</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 は拒否されました: 入れ子が深すぎる文書です (要素の入れ子が %2 階層を超えています、%3 行目)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 は拒否されました: 文書型宣言が含まれています</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>%1 個を超える要素、コメント、処理命令</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>属性が %1 個を超える要素</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>属性名の区別に %1 回を超える文字比較が必要な要素</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>名前の区別に合計 %1 回を超える文字比較が必要な属性</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>%1 個を超える属性</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 は拒否されました: 文書が広すぎます (%2、%3 行目)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>「%1...」(%2 文字の名前)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 は拒否されました: エンコーディング %2 が宣言されています (XML は UTF-8、US-ASCII、ISO-8859-1、またはバイト順マーク付きの UTF-16 で、しかもバイトが実際に書かれているエンコーディングでのみ読み込まれます)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>有効な %1 ではないバイト</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 は整形式の XML ではありません (%2 行目、%3 列目): %4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>エラー！</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> は既に実行中です！！！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>エラー！</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>メインウィンドウを作成しています...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 は起動しません: 別の %1 が同時にデータフォルダーを使用していないことを確認できません。
%2。</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1。
プログラムは動作しますが、このセッションの設定は保存できず、ログも書き込めません。</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 は起動しません: ディスプレイ %2 に接続できません。</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 は起動しません: ウィンドウを表示するディスプレイが指定されていません (DISPLAY が設定されていません)。</translation>
    </message>
</context>
</TS>
