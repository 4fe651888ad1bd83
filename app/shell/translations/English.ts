<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 holds %2&#xa0;byte, more than the %3 allowed</numerusform>
            <numerusform>%1 holds %2&#xa0;bytes, more than the %3 allowed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 is larger than the %2&#xa0;byte allowed</numerusform>
            <numerusform>%1 is larger than the %2&#xa0;bytes allowed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>an escape at byte %1 that cannot be decoded</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>a variant value at byte %1 that ends before its type</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>an escaped &quot;@&quot; at byte %1</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>a variant value of type %1 at byte %2, which settings do not hold</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptions</name>
    <message>
        <source>High</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>No permision to write file or incorrect character(s) in the file components.</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>Incorrect file name</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>Individual Save Options Info</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>Individual File Save Settings</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>File Name (file name composition + 3-digit number)</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode | QR-code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name | Date of Birth</translation>
    </message>
    <message>
        <source>High</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>Letters | Numbers</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>Start Number:</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Image Format</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>Show this dialog after capture</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>Create new target folder from file name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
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
        <translation>Image count must be greater than 1!</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>Duration must be greater than 0!</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>Duration must not exceed 24h!</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>Interval must be greater than expTime!</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>Duration too low or ImageCount too high!</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>Duration too low or Interval too high!</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Frame %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>Theme %1 is invalid: %2 (line %3)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>Theme %1 is invalid: %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>document type declarations and entities are not allowed</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>the root element must be &lt;theme&gt;</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>unexpected element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>the colour name &quot;%1&quot; is not an identifier</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>the colour &quot;%1&quot; is defined twice</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>&quot;%1&quot; of &quot;%2&quot; is not a colour</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>more than %1 colours</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>it defines no colours</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1: the display ended, and the program with it.</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Presentation Mode</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Update Check</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Log File</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>Show hidden dialogs</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Service Mode</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>Local camera</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>Storage Options</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Device Configuration</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>Elements of Style</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>Additional Services</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>To activate/deactivate service mode, restart the application!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>Licenses ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>Error: License file not found in installation location.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenses</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>Last Session</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>User Profiles</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>User Profile: </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>Profile name settings</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>New profile name:</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>Password for protected profile?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>Couldn&apos;t delete profile because of wrong password!</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>Couldn&apos;t delete profile!</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>Cannot save %1: files of this type cannot be written.</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>Overwriting settings</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>Please enter a name for the profile.</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>A profile name cannot start with a dot or hold &quot;..&quot;.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>Couldn&apos;t overwrite protected profile!</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>Password for profile?</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>LensChange</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>Have you changed the lens? If so, make sure the proper objective calibration is selected.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>Make sure, that the correct calibration has been selected.
Proceed?</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>TimeLapse</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>Calibration will be used.
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>You have set the calibration to: %1.
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>Single shot</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>Take picture failed</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>Take picture failed. Try it again!</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>Take picture failed. Cannot read image.</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>Image format unsupported. Cannot decode image.</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>Decode failed</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>Take picture failed. Cannot write image.</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>Starting Timelapse failed</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>Starting Timelapse not possible because AutoSave is not activated!</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>The camera was switched off.</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>The connection to the camera server was lost.</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>The camera was lost.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>Take picture failed. The camera did not take the still.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>Take picture failed. The camera did not take the still:
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>Time-lapse ended</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>The time-lapse series has ended before its first still. %1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (%2 of %3 stills taken)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>Capture not started</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>Stage moving</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>The data folder %1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>Select the camera to use. Its device set is activated and live video starts.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>Camera selection</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>Select the camera to use.</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Device Configuration</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 is outside the range %2 to %3 and was not taken.</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Type a number from %1 to %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 was not taken.</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>This field&apos;s decimal sign is &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>Cannot start live video</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Cannot stop live video</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>The camera did not start the still</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>The camera did not start the slow-motion recording</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>The camera did not start the recording</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 ends: the signal %2 asked it to.</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 closes.</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>Finished and kept: %1.</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Not finished: %1.</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>Time-lapse series cut short: %1.</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>The program does not wait for what was not finished.</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>The close did not end within %1&#xa0;s: the program ends without it.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>The settings of this session could not be stored.</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>The settings of this session stay in %1, which the next start offers.</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;byte</numerusform>
            <numerusform>%n&#xa0;bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>Change objects</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>Delete objects</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Don&apos;t display again</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>Description: the text stored with the next image</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>Lens (objective): </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>Magnifier/Selection/Hand Tool</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>Rec/Live</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>Fit to screen/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>Live (fps)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>Current framerate can be hardware limited!</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Quit Application</source>
        <translation>Quit Application</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>Loading language translations...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>Creating graphics...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>Loading plugins...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>Initializing cameras and devices...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Finalizing...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>Slow motion video</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>Rec. time</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>Slowdown</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>Max duration time to record</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>Specify the maximum duration in seconds for slow motion recording.</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>Recorded video slowdown ratio</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>&#xa0;s</translation>
    </message>
</context>
<context>
    <name>TaGuiSnapshotUi</name>
    <message>
        <source>If checked, recorded image will be taken quickly from the live view stream instead of making camera shot.</source>
        <translation>If checked, recorded image will be taken quickly from the live view stream instead of making camera shot.</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>Fast Snap</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>Fast record on/off</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Not calibrated</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Image Count</source>
        <translation>Image Count</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Time Left</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Image Left</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
</context>
<context>
    <name>TaGuiTitleBarStripUi</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Open / Collapse Toolbar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>Cannot read settings profile: %1. The current settings stay in force.</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>Cannot create profile file: %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>The refused profile is kept as %1.</translation>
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
        <translation>The workspace area. Use for images view and manipulation.</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>Only image files can be shown here: %1.</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>The file is on another computer (%1): only files of this computer are shown here.</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>Cannot create the data folder %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>Created by: %1 %2 ver. %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>The program closed before the still was named; it is saved as %1</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>File save error: %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>Image save error: %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>Freetype conversion returned null image</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>Image format not supported</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Invalid file name: %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>File already exist</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>File %1 already exist</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>Do you want to override existing file?</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>Current kernel image returned empty proxy</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>Current kernel image completed empty proxy image</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>Timeout reached while trying to push image into the save queue</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>the stills being saved</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Not finished: %1.</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>Still</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>Split image view</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>Cannot compose the exported image: %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>%1 is not shown.</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>Burn measurements into the still</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (not begun in %2&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>The styles folder %1 doesn&apos;t exist or contains no styles</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>Fold / unfold</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>Cannot record</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>Recording not possible or selected compressor incompatible with camera media.</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>The recording has ended. %1
The video recorded until then is kept in %2</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>The recording has ended. %1
No video file was kept.</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Recording ended</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>The recording has ended: %1.
The video recorded until then is kept in %2</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>The recording has ended: %1.
No video file was kept.</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>Recording cannot be started:
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>The workspace area. Use for images view and manipulation.</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>Timelapse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>VideoMode</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>access is denied</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>the disk reports an input/output error</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>the path holds too many symbolic links</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>there is not enough memory</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 is a file, not a folder</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>the writing was broken off</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>the disk does not allow this name or operation</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>the disk does not support this operation</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>no locks are available on the disk</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>the network disk no longer knows the file</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>the disk did not answer in time</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>the device is not available</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>the system reports: %1 (error %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>the disk does not support locks</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perimeter</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>the image encoder failed</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>%1 is malformed: its first directory starts within its header</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>%1 is malformed: a size of its image lies within its first directory</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>Unsupported sample type %1 in image file</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>Cannot convert a %1-bit image</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>%1 is refused: the metadata to be passed over lies in more than %2 places apart</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 is refused: %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>%1 is malformed or truncated</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>%1 is not an image file of a known format</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>The format of %1 (%2) cannot be read</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte that its rows need</numerusform>
            <numerusform>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;bytes that its rows need</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>%1 is refused: its coded pixels take more than the %2&#xa0;byte that an image of its size can need</numerusform>
            <numerusform>%1 is refused: its coded pixels take more than the %2&#xa0;bytes that an image of its size can need</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte that an image file may hold besides them</numerusform>
            <numerusform>%1 is refused: besides its pixels it holds more than the %2&#xa0;bytes that an image file may hold besides them</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>%1 is malformed: the type of one of its chunks is not four letters</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>%1 is a BMP compressed in a way this program does not read</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>%1 is a BMP of %2 bits per pixel, which this program does not read</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>%1 is malformed: its compressed pixels run beyond the rows of its image</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>Create object</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>Change object</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Delete object</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>its decoder answered beyond the image it declared</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 is refused: %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>it took more processor time than an image of its size needs</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>its decoder ended abnormally</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>it took more memory than an image of its size needs</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>%1 cannot be read: the image decoder %2 cannot be started</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>Reading %1 was cancelled</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>its read made no progress for %1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (frames lost: %2 of %3)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (not finished in %2&#xa0;s)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>%1 is refused: it holds %2</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>the control byte 0x%1 at offset %2</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>%1 is not a settings profile (an INI file): it holds %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>%1 is not a settings profile (an INI file)</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>Cannot write a scratch copy of %1</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>%1 holds more than %2&#xa0;byte</numerusform>
            <numerusform>%1 holds more than %2&#xa0;bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>XML text</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 is refused: it holds a document type declaration</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>more than %1 elements, comments and processing instructions</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>an element with more than %1 attributes</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>attributes whose names take more than %1 character comparisons in all to tell apart</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>more than %1 attributes</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 is refused: too wide document (%2, line %3)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>&quot;%1...&quot; (a name of %2 characters)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>bytes that are not valid %1</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 is not well-formed XML (line %2, column %3): %4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> application is already running!!!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>Creating main window...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 does not start: it cannot reach the display %2.</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 does not start: no display is named to show its window on (DISPLAY is not set).</translation>
    </message>
</context>
</TS>
