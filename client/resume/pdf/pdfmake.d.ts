// The PDF writer's bundles carry no types; the resume uses them through `PdfWriter`.
declare module 'pdfmake/build/pdfmake' {
  const pdfMake: unknown;
  export default pdfMake;
}
declare module 'pdfmake' {
  const pdfMake: unknown;
  export default pdfMake;
}
