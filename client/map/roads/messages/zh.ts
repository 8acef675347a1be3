import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  stopTitle: '停车让行（止まれ）',
  stopRule: '在停止线前完全停车，确认两侧安全后再通行。',
  giveWayTitle: '减速慢行 / 让行（徐行）',
  giveWayRule: '减速到可随时停车的速度，并让前方道路的车辆先行。',
  maxspeedTitle: '最高限速 {{n}} 公里/小时（最高速度）',
  maxspeedRule: '自此标志起，车速不得超过每小时{{n}}公里。',
  levelCrossingTitle: '前方铁路道口（踏切 · 必须停车）',
  levelCrossingRule: '在道口前停车，看清听清有无列车，通过时不要换挡。',
  schoolZoneTitle: '学校区域（スクールゾーン · 注意儿童）',
  schoolZoneRule: '此处有儿童步行：车速不超过30公里/小时，随时准备停车。',
  crosswalkTitle: '人行横道（横断歩道 · 行人优先）',
  crosswalkRule: '有人正在或准备过马路时必须停车，行人优先。',
  noEntryTitle: '禁止车辆驶入（車両進入禁止）',
  noEntryRule: '车辆不得从此方向驶入该道路。',
  speedCameraTitle: '测速摄像头（オービス · ORBIS）',
  speedCameraRule: '自动摄像头会记录超速车辆。',
  signalTitle: '信号灯路口（信号機）',
  signalTitleNamed: '信号灯路口（{{road}}）',
  signalRule: '按信号灯通行；红灯时在停止线前停车。',
  maxheightTitle: '限高 {{v}} 米（高さ制限）',
  maxweightTitle: '限重 {{v}} 吨（重量制限）',
  maxwidthTitle: '限宽 {{v}} 米（車幅制限）',
  hgvBanTitle: '禁止大型货车通行（大型貨物通行止）',
  restrictionRule: '超出限制的车辆不能通过，请改走其他道路。',
} satisfies MessageTable<keyof typeof en>;
