<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1은(는) %2바이트로 허용된 %3바이트를 넘습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1이(가) 허용된 %2바이트보다 큽니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>바이트 %1에 디코딩할 수 없는 이스케이프</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>바이트 %1에 형식 앞에서 끝나는 Variant 값</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>바이트 %1에 이스케이프된 “@”</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>바이트 %2에 설정이 보관하지 않는 형식 %1의 Variant 값</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptions</name>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>잘못된 파일 이름</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>파일 쓰기 권한이 없거나 파일 이름 구성 요소에 잘못된 문자가 있습니다.</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>개별 저장 옵션 정보</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>위치: 정지 이미지가 저장되는 폴더입니다. [찾아보기]로 선택합니다.

파일 이름: 지정한 순서대로 결합되는 최대 세 부분입니다. 바코드 또는 QR 코드 필드, 문자와 숫자 필드, 세 자리 시작 번호가 붙는 이름 필드가 있습니다. 순서 0은 해당 부분을 제외하고, 1~3은 해당 부분을 첫 번째~세 번째 부분으로 만듭니다. 이름 내용이 바뀌면 시작 번호는 001로 돌아갑니다. 각 부분은 자동으로 “_”로 결합됩니다. 파일 이름에 사용할 수 없는 특수 문자는 “_”로 바뀌며 보고됩니다.

이미지 형식: 정지 이미지의 파일 형식과 해당 옵션입니다.

두 확인란은 기본적으로 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>파일 저장 설정</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>파일 이름(접두사 + 3자리 번호)</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>순서:</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>문자 | 숫자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>시작 번호:</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>이미지 형식</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>촬영 후 이 대화 상자 표시</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>파일 이름으로 새 대상 폴더 만들기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>이전 설정을 복원할 수 없습니다. 환경 설정에서 변경한 내용은 그대로 유지됩니다.
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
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
        <translation>이미지 수는 1보다 커야 합니다!</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>기간은 0보다 커야 합니다!</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>기간은 24h를 초과할 수 없습니다!</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>간격은 노출 시간보다 길어야 합니다!</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>기간이 너무 짧거나 이미지 수가 너무 많습니다!</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>기간이 너무 짧거나 간격이 너무 깁니다!</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>프레임 %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>테마 %1이(가) 올바르지 않습니다: %2 (%3행)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>테마 %1이(가) 올바르지 않습니다: %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>문서 형식 선언과 엔터티는 허용되지 않습니다</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>루트 요소는 &lt;theme&gt;이어야 합니다</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>예기치 않은 요소 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>색 이름 “%1”은(는) 식별자가 아닙니다</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>색 “%1”이(가) 두 번 정의되어 있습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>“%2”의 “%1”은(는) 색이 아닙니다</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>색이 %1개를 넘습니다</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>정의된 색이 없습니다</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1: 디스플레이가 종료되어 프로그램도 함께 종료되었습니다.</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>프레젠테이션 모드</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>그리드</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>십자선</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹 사이트</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>로그 파일</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>숨긴 대화 상자 표시</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>서비스 모드</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>로컬 카메라</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>저장 옵션</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>장치 구성</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>상태 표시줄</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>스타일 요소</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>추가 서비스</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>서비스 모드를 활성화/비활성화하려면 응용 프로그램을 다시 시작하십시오!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>라이선스...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>오류: 설치 위치에서 라이선스 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>마지막 세션</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>사용자 프로필</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>사용자 프로필: </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>프로필 이름 설정</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>새 프로필 이름:</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>보호된 프로필의 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>암호가 잘못되어 프로필을 삭제할 수 없습니다!</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>프로필을 삭제할 수 없습니다!</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>%1을(를) 저장할 수 없습니다: 이 유형의 파일은 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>마지막 %1 세션이 제대로 종료되지 않았습니다. 마지막으로 정상 종료된 세션의 설정을 사용하시겠습니까? “아니요”를 선택하면 최근 설정이 사용됩니다.</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>설정 덮어쓰기</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>현재 설정을 선택한 프로필의 값으로 덮어씁니다!
현재 설정을 유지하려면 “취소”를 누르고
새 프로필에 저장하십시오.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>프로필 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>프로필 이름에는 “/” 또는 “\”를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>프로필 이름은 점으로 시작하거나 “..”를 포함할 수 없습니다.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>“%1” 이름은 이 세션의 설정에 사용됩니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>보호된 프로필을 덮어쓸 수 없습니다!</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>프로필 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>프로필 암호에는 Latin-1 문자 집합의 문자, 숫자 및 기호만 사용할 수 있습니다. 프로필이 저장되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>고화질 비디오가 활성화되었습니다. 하드웨어 리소스가 부족하면 비디오 프레임 속도가 떨어질 수 있습니다!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>렌즈 교체</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>렌즈를 바꾸셨습니까? 그렇다면 올바른 대물렌즈 교정이 선택되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>올바른 교정이 선택되었는지 확인하십시오.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>타임랩스</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>교정이 사용됩니다.
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>교정을 %1(으)로 설정했습니다.
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>단일 촬영</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>촬영 실패</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>촬영 실패. 다시 시도하십시오!</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>촬영 실패. 이미지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>지원되지 않는 이미지 형식입니다. 이미지를 디코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>디코딩 실패</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>촬영 실패. 이미지를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>타임랩스 시작 실패</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>자동 저장이 활성화되지 않아 타임랩스를 시작할 수 없습니다!</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>카메라가 꺼졌습니다.</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>카메라 서버와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>카메라를 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>촬영 실패. 카메라가 정지 이미지를 촬영하지 않았습니다.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>촬영 실패. 카메라가 정지 이미지를 촬영하지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>타임랩스 종료</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>타임랩스가 첫 정지 이미지 전에 종료되었습니다. %1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>타임랩스가 종료되었습니다. %1
보관된 정지 이미지: %3개 중 %2개 (%4)</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (%3장 중 %2장의 정지 이미지 촬영)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>촬영이 시작되지 않음</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>입력으로 보낸 이동 후 %1초 안에 스테이지가 정지를 보고하지 않아 아무것도 촬영하지 않았습니다.</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>스테이지 이동 중</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>데이터 폴더 %1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>사용할 카메라를 선택합니다. 해당 장치 세트가 활성화되고 라이브 비디오가 시작됩니다.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>카메라 선택</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>사용할 카메라를 선택합니다.</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>장치 구성</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1은(는) 범위 %2 ~ %3을(를) 벗어나 적용되지 않았습니다.</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>%1 ~ %2 사이의 숫자를 입력하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>“%1”은(는) 정수가 아니어서 적용되지 않았습니다. %2 ~ %3 사이의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>“%1”은(는) 소수점 이하 %2자리 이내의 숫자가 아니어서 적용되지 않았습니다. %3 ~ %4 사이의 숫자를 입력하십시오.</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1은(는) 적용되지 않았습니다.</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>이 필드의 소수점 기호는 “%1”입니다.</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>카메라 “%1”이(가) 연결되어 있지 않습니다. 발견되는 즉시 활성화됩니다.</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>라이브 영상을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>라이브 영상을 멈출 수 없습니다</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>카메라가 정지 이미지 촬영을 시작하지 않았습니다</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>카메라가 슬로 모션 녹화를 시작하지 않았습니다</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>카메라가 녹화를 시작하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 종료: 시그널 %2의 요청입니다.</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 닫는 중입니다.</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>완료하여 보관함: %1.</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>완료하지 못함: %1.</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>중간에 끊긴 타임랩스: %1.</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>프로그램은 완료되지 않은 것을 기다리지 않습니다.</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>닫기가 %1&#xa0;초 안에 끝나지 않았습니다: 프로그램은 그것 없이 종료됩니다.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>이 세션의 설정을 저장할 수 없었고(%1) 다음 시작을 위해 보관할 수도 없었습니다: 설정이 손실되었습니다.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>이 세션의 설정을 저장할 수 없었습니다(%1). 설정은 %2에 남아 있으며 다음 시작 때 제안됩니다.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>이 세션의 설정을 저장할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>이 세션의 설정은 %1에 남아 있으며 다음 시작 때 제안됩니다.</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n바이트</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>개체 변경</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>개체 삭제</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>설명: 다음 이미지와 함께 저장되는 텍스트</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>렌즈(대물렌즈): </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>돋보기/선택/손 도구</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>녹화/라이브</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>화면에 맞춤/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>라이브(fps)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>현재 프레임 속도는 하드웨어에 의해 제한될 수 있습니다!</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>현재 프레임 속도는 하드웨어에 의해 제한될 수 있습니다! CPU 사용량을 줄이려면 환경 설정-&gt;장치 구성에서 프레임 속도 제한을 설정하십시오.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Quit Application</source>
        <translation>응용 프로그램 종료</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>녹화가 진행 중입니다. 응용 프로그램을 종료하시겠습니까?
저장하지 않은 데이터가 모두 사라집니다</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>응용 프로그램을 종료하시겠습니까?
기존 측정과 주석이 모두 사라집니다</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>언어 번역 로드 중...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>그래픽 생성 중...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>플러그인 로드 중...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>머리글</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>카메라 및 장치 초기화 중...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>마무리 중...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>슬로 모션 비디오</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>녹화 시간</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>감속</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>최대 녹화 시간</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>슬로 모션 녹화의 최대 시간을 초 단위로 지정합니다.</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>녹화 비디오 감속 비율</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>카메라 입력 대비 녹화 비디오의 감속 비율입니다. 녹화 fps 대신 사용할 수 있으며 두 값은 서로 연동됩니다.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>초</translation>
    </message>
</context>
<context>
    <name>TaGuiSnapshotUi</name>
    <message>
        <source>If checked, recorded image will be taken quickly from the live view stream instead of making camera shot.</source>
        <translation>선택하면 카메라 촬영 대신 라이브 보기 스트림에서 이미지를 빠르게 가져옵니다.</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>빠른 촬영</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>빠른 녹화 켜기/끄기</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>교정 안 됨</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>이미지 수</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>남은 이미지</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>h</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>m</source>
        <translation>분</translation>
    </message>
    <message>
        <source>s</source>
        <translation>초</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>밀리초</translation>
    </message>
</context>
<context>
    <name>TaGuiTitleBarStripUi</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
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
        <translation>도구 모음 열기 / 접기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>설정 프로필을 읽을 수 없습니다: %1. 현재 설정이 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>설정 프로필을 읽을 수 없습니다: %1. 이 세션은 기본 설정을 사용하며 저장된 설정을 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>프로필 파일을 만들 수 없습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>거부된 프로필은 %1(으)로 보관됩니다.</translation>
    </message>
</context>
<context>
    <name>TaRefusalText</name>
    <message>
        <source>%1 %2</source>
        <comment>a sentence that refuses, then the sentence of its reason: joined as the language writes two sentences one after the other</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>TaSecPanelGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>작업 영역입니다. 이미지 보기와 조작에 사용합니다.</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>여기에는 이미지 파일만 표시할 수 있습니다: %1.</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>파일이 다른 컴퓨터(%1)에 있습니다. 여기에는 이 컴퓨터의 파일만 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>데이터 폴더 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>데이터 폴더 %1(%2)도, 그 안의 파일 %3(%4)도 잠글 수 없습니다</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>작성: %1 %2 ver. %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>정지 이미지의 이름이 지정되기 전에 프로그램이 종료되었습니다. %1(으)로 저장되었습니다</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>파일 저장 오류: %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>이미지 저장 오류: %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>Freetype 변환에서 빈 이미지가 반환되었습니다</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>지원되지 않는 이미지 형식</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>잘못된 파일 이름: %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>%1 파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>기존 파일을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>현재 커널 이미지가 빈 프록시를 반환했습니다</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>현재 커널 이미지에서 빈 프록시 이미지가 생성되었습니다</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>저장 대기열에 이미지를 넣는 중 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>저장 중인 정지 영상</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>완료하지 못함: %1.</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>정지 이미지</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>분할 이미지 보기</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>내보낼 이미지를 합성할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>%1 파일은 표시되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>측정을 정지 이미지에 새겨 넣기</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (%2&#xa0;초 안에 시작되지 않음)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (%2&#xa0;초 안에 완료되지 않음, %3&#xa0;MB 기록됨)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>스타일 %1의 테마를 읽을 수 없어 도구 버튼이 그림 없이 그려집니다. 테마 “%2”이(가) 거부되었습니다: %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>스타일 폴더 %1이(가) 없거나 스타일이 들어 있지 않습니다</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>선택한 스타일 %1의 “themes” 폴더가 없거나 테마가 들어 있지 않습니다</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>접기 / 펼치기</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>녹화할 수 없음</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>녹화할 수 없거나 선택한 압축기가 카메라 미디어와 호환되지 않습니다.</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>녹화가 종료되었습니다. %1
그때까지 녹화된 동영상은 %2에 보관되어 있습니다</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>녹화가 종료되었습니다. %1
보관된 동영상 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>녹화 종료</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>녹화가 종료되었습니다: %1.
그때까지 녹화된 동영상은 %2에 보관되어 있습니다</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>녹화가 종료되었습니다: %1.
보관된 동영상 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>녹화를 시작할 수 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>작업 영역입니다. 이미지 보기와 조작에 사용합니다.</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>타임랩스</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>VideoMode</name>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>액세스가 거부되었습니다</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>파일 또는 폴더가 없습니다</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>경로의 일부가 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>디스크 할당량을 모두 사용했습니다</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>디스크에서 입출력 오류가 보고되었습니다</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>경로에 심볼릭 링크가 너무 많습니다</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>파일이 사용 중입니다</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1은(는) 폴더가 아니라 파일입니다</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>쓰기가 중단되었습니다</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>디스크에서 이 이름 또는 이 작업을 허용하지 않습니다</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>디스크에서 이 작업을 지원하지 않습니다</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>디스크에서 사용할 수 있는 잠금이 없습니다</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>네트워크 디스크가 더 이상 이 파일을 알지 못합니다</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>디스크가 제시간에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>장치를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>시스템 보고: %1 (오류 %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>디스크에서 잠금을 지원하지 않습니다</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>둘레</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>이미지 크기 %1 x %2이(가) 한 변당 0~%3&#xa0;픽셀 범위를 벗어납니다</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>%1 x %2&#xa0;픽셀 이미지에는 %3바이트가 필요하며, 이는 한도 %4를 초과합니다</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>이미지 인코딩에 실패했습니다</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>%1이(가) 거부되었습니다: 픽셀이 %2개의 스캔으로 나뉘어 있어 JPEG 파일에 허용되는 %3개를 초과합니다</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>%1이(가) 거부되었습니다: 픽셀이 %2개의 스트립 또는 타일에 나뉘어 있어 TIFF 파일에 허용되는 %3개를 초과합니다</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>%1의 형식이 잘못되었습니다: 첫 번째 디렉터리가 헤더 안에서 시작합니다</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>%1의 형식이 잘못되었습니다: 이미지의 크기 값이 첫 번째 디렉터리 안에 있습니다</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>이미지 파일의 샘플 형식 %1은(는) 지원되지 않습니다</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>%1 x %2&#xa0;픽셀(%3&#xa0;픽셀)이 이미지 파일에 허용되는 %4&#xa0;픽셀을 초과합니다</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>%1비트 이미지를 변환할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>%1이(가) 거부되었습니다: 건너뛸 메타데이터가 %2곳보다 많은 곳에 흩어져 있습니다</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1이(가) 거부되었습니다: %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>%1의 형식이 잘못되었거나 파일이 잘렸습니다</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>%1은(는) 알려진 형식의 이미지 파일이 아닙니다</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>%1의 형식(%2)을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>%1 x %2&#xa0;픽셀이 %3바이트를 차지하여 이미지 파일에 허용되는 %4바이트를 초과합니다</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>%1 x %2&#xa0;픽셀을 읽는 데 한 번에 %3바이트의 메모리가 필요하여 이미지 파일 읽기에 허용되는 %4바이트를 초과합니다</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>%1이(가) 거부되었습니다: 압축된 픽셀의 압축을 풀면 행에 필요한 %2바이트를 초과합니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>%1이(가) 거부되었습니다: 부호화된 픽셀이 그 크기의 이미지에 필요할 수 있는 %2바이트를 초과합니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>%1이(가) 거부되었습니다: 픽셀 외에 이미지 파일이 픽셀 외에 담을 수 있는 %2바이트를 초과하는 데이터를 담고 있습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>%1의 형식이 잘못되었습니다: 청크 하나의 유형이 네 글자가 아닙니다</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>%1은(는) 이 프로그램이 읽지 않는 방식으로 압축된 BMP입니다</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>%1은(는) 픽셀당 %2비트의 BMP로, 이 프로그램은 읽지 않습니다</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>%1의 형식이 잘못되었습니다: 압축된 픽셀이 이미지의 행을 벗어납니다</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>개체 만들기</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>개체 변경</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>개체 삭제</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>디코더가 선언한 이미지를 넘어서 응답했습니다</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1이(가) 거부되었습니다: %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>같은 크기의 이미지에 필요한 것보다 많은 프로세서 시간이 걸렸습니다</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>디코더가 비정상적으로 종료되었습니다</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>같은 크기의 이미지에 필요한 것보다 많은 메모리를 사용했습니다</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>%1을(를) 읽을 수 없습니다: 이미지 디코더 %2을(를) 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>%1 읽기가 취소되었습니다</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>%1초 동안 읽기가 진행되지 않았습니다</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>%1을(를) 읽지 못했습니다: 디코더가 프로그램 외부에서 강제 종료되었습니다(운영자에 의해, 또는 메모리가 부족할 때 시스템에 의해)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (손실된 프레임: %3개 중 %2개)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (%2&#xa0;초 안에 완료되지 않음)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>%1이(가) 거부되었습니다: %2이(가) 포함되어 있습니다</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>오프셋 %2에 제어 바이트 0x%1이(가) 있습니다</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>“[group]” 또는 “key=value” 형식의 줄이 없습니다</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>%1은(는) 설정 프로필(INI 파일)이 아닙니다: %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>%1은(는) 설정 프로필(INI 파일)이 아닙니다</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>%1의 작업 사본을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>설정 프로필 %1에 쓸 수 없습니다: 기록된 파일이 불완전합니다(디스크가 가득 찼습니까?)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>%1의 크기가 %2바이트를 넘습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>XML 텍스트</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1이(가) 거부되었습니다: 너무 깊이 중첩된 문서 (요소가 %2단계보다 깊이 중첩됨, %3행)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1이(가) 거부되었습니다: 문서 형식 선언이 들어 있습니다</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>%1개를 넘는 요소, 주석, 처리 명령</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>속성이 %1개를 넘는 요소</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>속성 이름을 구별하는 데 %1번이 넘는 문자 비교가 필요한 요소</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>이름을 구별하는 데 모두 %1번이 넘는 문자 비교가 필요한 속성</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>%1개를 넘는 속성</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1이(가) 거부되었습니다: 너무 넓은 문서 (%2, %3행)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>“%1...” (%2자 이름)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1이(가) 거부되었습니다: 인코딩 %2을(를) 선언합니다 (XML은 UTF-8, US-ASCII, ISO-8859-1 또는 바이트 순서 표시가 있는 UTF-16으로, 그리고 바이트가 실제로 쓰인 인코딩으로만 읽힙니다)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>올바른 %1이(가) 아닌 바이트</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1은(는) 올바른 형식의 XML이 아닙니다 (%2행, %3열): %4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>경고!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>오류!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> 이(가) 이미 실행 중입니다!!!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>오류!</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>주 창 만드는 중...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1을(를) 시작하지 않습니다: 다른 %1이(가) 동시에 데이터 폴더를 사용하지 않는다는 것을 확인할 수 없습니다.
%2.</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1.
프로그램은 실행되지만 이 세션의 설정을 저장할 수 없고 로그도 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1을(를) 시작하지 않습니다: 디스플레이 %2에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1을(를) 시작하지 않습니다: 창을 표시할 디스플레이가 지정되지 않았습니다(DISPLAY가 설정되지 않음).</translation>
    </message>
</context>
</TS>
