import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  worldClock: '世界時計',
  chooseCountries: '表示する国',
  sameAsJapan: '日本と同じ時刻（時差0時間）',
  behindJapan: '日本より{{span}}遅い（JST -{{short}}）',
  aheadOfJapan: '日本より{{span}}早い（JST +{{short}}）',
  spanHours: '{{h}}時間',
  spanHoursMinutes: '{{h}}時間{{m}}分',
  condStorm: '雷雨',
  condSnow: '雪',
  condRain: '雨',
  condWind: '強風',
  condCloudSun: '晴れ時々曇り',
  condSun: '晴れ',
  weatherEstimate: 'この月の平年値（推定）',
  highLow: '最高 {{high}}° · 最低 {{low}}°',
  sunTimes: '日の出 {{sunrise}} · 日の入り {{sunset}}',
  inHours: '{{h}}時間後',
} satisfies MessageTable<keyof typeof en>;
