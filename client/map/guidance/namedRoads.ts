// Roads known by name: their route shield and official name. The first key is the name routers
// commonly give; a router name equal to it is shown as the official name.
import type { ShieldKind } from './stepTypes';

export interface NamedRoad {
  readonly keys: readonly string[];
  readonly kind: ShieldKind;
  readonly code: string;
  readonly label: string;
  readonly official: string;
}

const x = (code: string, official: string, ...keys: string[]): NamedRoad => ({ keys: [official, ...keys], kind: 'expressway', code, label: code, official });
const n = (code: string, official: string, ...keys: string[]): NamedRoad => ({ keys, kind: 'national', code, label: `国道${code}号`, official });
const p = (code: string, official: string, ...keys: string[]): NamedRoad => ({ keys, kind: 'prefectural', code, label: official.split(' ')[0]!, official });

export const NAMED_ROADS: readonly NamedRoad[] = [
  x('C1', '首都高速都心環状線', '首都高都心環状線', '都心環状線'),
  x('C2', '首都高速中央環状線', '首都高中央環状線', '中央環状線'),
  x('B', '首都高速湾岸線', '首都高湾岸線'),
  x('K1', '首都高速神奈川1号横羽線', '首都高横羽線', '横羽線'),
  x('C3', '東京外環自動車道', '外環道', '外環自動車道'),
  x('C4', '首都圏中央連絡自動車道', '圏央道'),
  x('CA', '東京湾アクアライン', 'アクアライン'),
  x('E1', '東名高速道路', '東名高速', '東名'),
  x('E1A', '新東名高速道路', '新東名高速', '新東名'),
  x('E1', '名神高速道路', '名神高速', '名神'),
  x('E1A', '新名神高速道路', '新名神高速', '新名神'),
  x('E1A', '伊勢湾岸自動車道', '伊勢湾岸道'),
  x('E2', '山陽自動車道', '山陽道'),
  x('E2A', '中国自動車道', '中国道'),
  x('E3', '九州自動車道', '九州道'),
  x('E4', '東北自動車道', '東北道'),
  x('E5', '道央自動車道', '道央道'),
  x('E6', '常磐自動車道', '常磐道'),
  x('E8', '北陸自動車道', '北陸道'),
  x('E9', '山陰自動車道', '山陰道'),
  x('E10', '東九州自動車道', '東九州道'),
  x('E11', '高松自動車道', '高松道'),
  x('E11', '松山自動車道', '松山道'),
  x('E14', '京葉道路'),
  x('E14', '館山自動車道', '館山道'),
  x('E16', '横浜横須賀道路', '横横道路'),
  x('E17', '関越自動車道', '関越道'),
  x('E18', '上信越自動車道', '上信越道'),
  x('E19', '長野自動車道', '長野道'),
  x('E20', '中央自動車道', '中央道'),
  x('E23', '東名阪自動車道', '東名阪道'),
  x('E25', '西名阪自動車道', '西名阪道'),
  x('E26', '阪和自動車道', '阪和道'),
  x('E26', '近畿自動車道', '近畿道'),
  x('E28', '神戸淡路鳴門自動車道', '神戸淡路鳴門道'),
  x('E30', '瀬戸中央自動車道', '瀬戸中央道'),
  x('E32', '徳島自動車道', '徳島道'),
  x('E32', '高知自動車道', '高知道'),
  x('E34', '長崎自動車道', '長崎道'),
  x('E41', '東海北陸自動車道', '東海北陸道'),
  x('E46', '秋田自動車道', '秋田道'),
  x('E48', '山形自動車道', '山形道'),
  x('E49', '磐越自動車道', '磐越道'),
  x('E50', '北関東自動車道', '北関東道'),
  x('E51', '東関東自動車道', '東関東道'),
  x('E58', '沖縄自動車道', '沖縄道'),
  x('E83', '第三京浜道路', '第三京浜'),
  x('E84', '小田原厚木道路', '小田厚'),
  n('1', '国道1号 第二京浜', '第二京浜', '第二京浜国道'),
  n('15', '国道15号 第一京浜', '第一京浜', '第一京浜国道'),
  n('17', '国道17号 中山道', '中山道'),
  n('20', '国道20号', '甲州街道'),
  n('246', '国道246号 青山通り', '青山通り', '玉川通り'),
  n('4', '国道4号 日光街道', '日光街道'),
  n('6', '国道6号 水戸街道', '水戸街道'),
  n('16', '国道16号', '東京環状', '国道16号線'),
  p('318', '都道318号 環状七号線', '環状七号線', '環七通り', '環七'),
  p('311', '都道311号 環状八号線', '環状八号線', '環八通り', '環八'),
  p('305', '都道305号 明治通り', '明治通り'),
  p('317', '都道317号 山手通り', '山手通り'),
];
