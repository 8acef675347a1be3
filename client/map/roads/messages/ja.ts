import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  stopTitle: '一時停止（止まれ）',
  stopRule: '停止線の手前で完全に停止し、左右の安全を確かめてから進みます。',
  giveWayTitle: '徐行',
  giveWayRule: 'すぐに止まれる速さに落とし、前方の道路の車両に進路を譲ります。',
  maxspeedTitle: '最高速度 {{n}}km/h',
  maxspeedRule: 'この標識から先は時速{{n}}キロを超えて走行できません。',
  levelCrossingTitle: '踏切あり（一時停止）',
  levelCrossingRule: '踏切の手前で一時停止し、列車が来ないことを目と耳で確かめ、変速せずに渡ります。',
  schoolZoneTitle: 'スクールゾーン（子どもに注意）',
  schoolZoneRule: '子どもが歩く区域です。時速30キロ以下で、いつでも止まれるようにします。',
  crosswalkTitle: '横断歩道（歩行者優先）',
  crosswalkRule: '渡っている人、渡ろうとしている人がいれば停止します。歩行者が優先です。',
  noEntryTitle: '車両進入禁止',
  noEntryRule: 'この方向から車両は進入できません。',
  speedCameraTitle: '速度取締機（オービス）',
  speedCameraRule: '速度超過の車両を自動で記録するカメラです。',
  signalTitle: '信号交差点',
  signalTitleNamed: '信号交差点（{{road}}）',
  signalRule: '信号に従い、赤信号では停止線の手前で止まります。',
  maxheightTitle: '高さ制限 {{v}}m',
  maxweightTitle: '重量制限 {{v}}t',
  maxwidthTitle: '車幅制限 {{v}}m',
  hgvBanTitle: '大型貨物通行止',
  restrictionRule: '制限を超える車両は通行できません。別の道を通ってください。',
} satisfies MessageTable<keyof typeof en>;
