<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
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
</context>
</TS>
