<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>模拟显微镜</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>样品玻片</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>模拟样本的统计</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>统计报告</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>于 %1 由 %4 的 %2 %3 打印。</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>模拟样本检查</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>下方的测试图案保存在模板内；其后的相机图像是模拟显微镜现在显示的内容，并绘有操作员的测量。</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>静态图像通过模拟相机的设备集拍摄，并按物镜的比例校准。在图像编辑器中绘制了一条直线和一个矩形；上方的报告块显示同一图像旋转四分之一圈且不含它们的样子。</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>每个块按模板的页面宽度排列在 A4 页面上；放不进上一个块下方的块从下一页开始。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>页眉、页脚和页码在每一页重复出现。打印报告时会替换页眉和第一个文本块中的标签，因此明天打印的模板显示明天的日期。</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>模板中的图片只从模板本身或普通文件读取，且从不超过 1 亿像素。</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>检查报告</translation>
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
