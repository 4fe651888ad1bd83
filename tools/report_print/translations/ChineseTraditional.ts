<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>模擬顯微鏡</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>樣品玻片</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>模擬樣本的統計</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>統計報告</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>於 %1 由 %4 的 %2 %3 列印。</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>模擬樣本檢查</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>下方的測試圖案儲存在範本內；其後的相機影像是模擬顯微鏡現在顯示的內容，並繪有操作員的測量。</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測量</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>靜態影像透過模擬相機的裝置組拍攝，並依物鏡的比例校正。在影像編輯器中繪製了一條直線和一個矩形；上方的報告區塊顯示同一影像旋轉四分之一圈且不含它們的樣子。</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>每個區塊依範本的頁面寬度排列在 A4 頁面上；放不進上一個區塊下方的區塊從下一頁開始。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>頁首、頁尾和頁碼在每一頁重複出現。列印報告時會替換頁首和第一個文字區塊中的標籤，因此明天列印的範本會顯示明天的日期。</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>範本中的圖片只從範本本身或一般檔案讀取，且從不超過 1 億像素。</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>檢查報告</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an object and its measured values</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two measured values of one object</comment>
        <translation>、</translation>
    </message>
</context>
</TS>
