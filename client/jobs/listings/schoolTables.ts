// School course and facility labels (mostly Japanese) and the keys the directory filters on.

export const LICENSE_LABELS: Readonly<Record<string, string>> = {
  '普通免許 (AT/MT)': 'Futsu',
  普通免許: 'Futsu',
  準中型免許: 'JunChugata',
  中型免許: 'Chugata',
  大型免許: 'Oogata',
  大型一種: 'Oogata',
  大型二種: 'OogataNishu',
  大型二種免許: 'OogataNishu',
  中型二種: 'ChugataNishu',
  中型二種免許: 'ChugataNishu',
  普通二種: 'FutsuNishu',
  普通二種免許: 'FutsuNishu',
  けん引免許: 'Kenin',
  牽引免許: 'Kenin',
  けん引: 'Kenin',
  牽引: 'Kenin',
  大型特殊: 'OogataTokushu',
  大型特殊免許: 'OogataTokushu',
  フォークリフト講習: 'Forklift',
  フォークリフト: 'Forklift',
  外免切替: 'Gaimen',
  外免切替対策: 'Gaimen',
};

export const TRAINING_STYLES: Readonly<Record<string, string>> = {
  通学教習: 'Tsugaku',
  通学コース: 'Tsugaku',
  合宿免許: 'Gashuku',
  合宿免許対応: 'Gashuku',
  宿舎あり: 'Gashuku',
  短期集中コース: 'ShortTerm',
  短期集中: 'ShortTerm',
  オンライン学科: 'OnlineTheory',
  オンライン学科対応: 'OnlineTheory',
};

export const FEATURES: Readonly<Record<string, string>> = {
  無料送迎バス: 'shuttle',
  合宿免許: 'dormitory',
  合宿免許対応: 'dormitory',
  宿舎あり: 'dormitory',
  教育訓練給付金対象: 'subsidy',
  分割ローン可: 'installment',
  分割払いOK: 'installment',
  女性指導員在籍: 'femaleInstructor',
  夜間教習あり: 'nightClass',
  夜間教習: 'nightClass',
  '夜間教習（ナイター教習）': 'nightClass',
  ナイター教習対応: 'nightClass',
  nightClass: 'nightClass',
  託児所あり: 'kidsRoom',
  託児所: 'kidsRoom',
  '託児所・キッズルーム': 'kidsRoom',
  '託児所・キッズルームあり': 'kidsRoom',
  kidsRoom: 'kidsRoom',
};

export const TEACHING_LANGUAGES: Readonly<Record<string, string>> = {
  日本語: 'JA',
  JA: 'JA',
  英語: 'EN',
  EN: 'EN',
  ウズベク語: 'UZ',
  UZ: 'UZ',
  ロシア語: 'RU',
  RU: 'RU',
  ベトナム語: 'VI',
  VI: 'VI',
  VN: 'VI',
  中国語: 'ZH',
  ZH: 'ZH',
  CN: 'ZH',
  ネパール語: 'NE',
  NE: 'NE',
  インドネシア語: 'ID',
  ID: 'ID',
};

export const own = (table: Readonly<Record<string, string>>, label: string): string | undefined =>
  Object.prototype.hasOwnProperty.call(table, label) ? table[label] : undefined;
