// The page: an A4 JIS-style resume described as a document definition for the PDF writer.
// Units are PDF points. `scale` shrinks type and padding when a full resume would not fit one page.
import type { FontCoverage } from './fontRuns';
import { fontRuns } from './fontRuns';
import type { HeaderValues, TableRow } from './resumeRows';

export interface ResumeContent {
  readonly header: HeaderValues;
  readonly history: readonly TableRow[];
  readonly licences: readonly TableRow[];
  readonly freeText: string;
  readonly hobbies: string;
  readonly requests: string;
  /** An embeddable JPEG or PNG data URL. */
  readonly photo: string | null;
}

type Node = Record<string, unknown>;
type Cell = Node | string;

const OUTER_RULE = '#999999';
export const PAGE_MARGINS = [35, 40, 35, 40] as const;

export function resumeDocument(content: ResumeContent, coverage: FontCoverage, scale = 1, onPages?: (count: number) => void): Node {
  const s = (points: number): number => Math.round(points * scale * 100) / 100;
  const text = (value: string, style: Node = {}): Node => ({ text: fontRuns(value, coverage).map((run) => ({ text: run.text, font: run.font })), ...style });
  const label = (value: string, style: Node = {}): Node => text(value, { style: 'label', ...style });
  const { header } = content;

  const nested = (widths: (number | string)[], body: Cell[][], rules: (i: number) => number): Node => ({
    table: { widths, body },
    layout: {
      hLineWidth: rules,
      vLineWidth: () => 0,
      paddingLeft: () => s(4),
      paddingRight: () => s(4),
      paddingTop: () => s(2),
      paddingBottom: () => s(2),
    },
  });

  const nameBlock = nested(
    [s(45), '*'],
    [
      [label('ふりがな'), label(header.reading)],
      [label('氏　　名', { margin: [0, s(6), 0, 0] }), text(header.name, { style: 'value', fontSize: s(13), bold: true, margin: [0, s(4), 0, s(4)] })],
    ],
    (i) => (i === 1 ? 1 : 0),
  );
  const birthBlock = {
    table: {
      widths: [s(45), '*', s(58), s(20)],
      body: [[label('生年月日'), text(header.birth), text(header.age), text(header.gender, { alignment: 'center' })]],
    },
    layout: { hLineWidth: () => 0, vLineWidth: (i: number) => (i === 3 ? 1 : 0), paddingLeft: () => s(4), paddingRight: () => s(4), paddingTop: () => s(2), paddingBottom: () => s(2) },
  };
  const addressText = header.postalCode ? `〒 ${header.postalCode}\n${header.address}` : header.address;
  const addressBlock = nested(
    [s(45), '*'],
    [
      [label('ふりがな'), label(header.addressReading)],
      [label('現 住 所', { margin: [0, s(4), 0, 0] }), text(addressText, { style: 'value', margin: [0, s(4), 0, s(4)] })],
    ],
    (i) => (i === 1 ? 1 : 0),
  );
  const phoneBlock = nested([s(45), '*'], [[label('電話番号'), text(header.phone)]], () => 0);
  const photo: Node = content.photo
    ? { image: content.photo, fit: [s(70), s(90)], alignment: 'center', margin: [0, s(2), 0, s(2)] }
    : {
        stack: [
          label('写　真', { alignment: 'center', margin: [0, s(15), 0, 0] }),
          text('（3cm x 4cm）', { fontSize: s(6.5), color: '#999999', alignment: 'center', margin: [0, s(4), 0, 0] }),
          text('カラー・脱帽', { fontSize: s(6.5), color: '#999999', alignment: 'center' }),
        ],
      };

  const headerTable = {
    table: {
      widths: ['*', s(50), s(80)],
      body: [
        [{ ...nameBlock, colSpan: 2, margin: [0, 0, s(5), 0] }, {}, { ...photo, rowSpan: 3 }],
        [{ ...birthBlock, colSpan: 2 }, {}, {}],
        [{ ...addressBlock, colSpan: 2 }, {}, {}],
        [phoneBlock, { ...text(`E-mail: ${header.email}`, { fontSize: s(8), margin: [0, s(2), 0, 0] }), colSpan: 2 }, {}],
      ],
    },
    layout: outerLayout(s),
  };

  const datedTable = (title: string, rows: readonly TableRow[]): Node => ({
    table: {
      widths: [s(50), s(30), '*'],
      headerRows: 1,
      body: [
        [label('年', { alignment: 'center' }), label('月', { alignment: 'center' }), label(title, { alignment: 'center' })],
        ...rows.map((entry) => [
          text(entry.year, { alignment: 'center' }),
          text(entry.month, { alignment: 'center' }),
          text(entry.text || ' ', { alignment: entry.align, margin: entry.heading ? [s(5), s(3), 0, s(3)] : [s(5), s(2), 0, s(2)] }),
        ]),
      ],
    },
    layout: {
      ...outerLayout(s),
      hLineWidth: (i: number, node: { table: { body: unknown[] } }) => (i <= 1 || i === node.table.body.length ? 0.5 : 0.2),
    },
  });

  const freeBlock = (title: string, value: string, lineHeight = 1): Cell[] => [
    { stack: [label(title, { margin: [0, 0, 0, s(4)] }), text(value || ' ', { margin: [s(4), 0, s(4), s(4)], lineHeight })] },
  ];

  return {
    pageSize: 'A4',
    pageOrientation: 'portrait',
    pageMargins: [...PAGE_MARGINS],
    info: { title: '履歴書', subject: 'Rirekisho' },
    defaultStyle: { font: 'ja', fontSize: s(9.5), color: '#333333' },
    styles: {
      title: { fontSize: s(18), bold: true, alignment: 'justify', characterSpacing: s(6) },
      subtitle: { fontSize: s(7.5), alignment: 'right' },
      label: { fontSize: s(7), color: '#666666' },
      value: { fontSize: s(10) },
    },
    footer: (_page: number, pages: number) => {
      onPages?.(pages);
      return null;
    },
    content: [
      { columns: [text('履　歴　書', { style: 'title', width: '*' }), text(header.asOf, { style: 'subtitle', width: 'auto', margin: [0, s(8), 0, 0] })] },
      { text: '', margin: [0, s(5), 0, 0] },
      headerTable,
      { text: '', margin: [0, s(6), 0, 0] },
      datedTable('学 歴 ・ 職 歴', content.history),
      { text: '', margin: [0, s(6), 0, 0] },
      datedTable('免 許 ・ 資 格', content.licences),
      { text: '', margin: [0, s(6), 0, 0] },
      {
        table: {
          widths: ['*'],
          body: [
            freeBlock('志望動機・自己PR・特技など', content.freeText, 1.3),
            freeBlock('趣味・特技', content.hobbies),
            freeBlock('本人希望記入欄（特に給料・職種・勤務時間・勤務地・その他希望があれば記入）', content.requests),
          ],
        },
        layout: outerLayout(s),
      },
    ],
  };
}

function outerLayout(s: (points: number) => number): Node {
  return {
    hLineWidth: () => 0.5,
    vLineWidth: () => 0.5,
    hLineColor: () => OUTER_RULE,
    vLineColor: () => OUTER_RULE,
    paddingLeft: () => s(4),
    paddingRight: () => s(4),
    paddingTop: () => s(2),
    paddingBottom: () => s(2),
  };
}
