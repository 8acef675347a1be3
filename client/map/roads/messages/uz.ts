import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  stopTitle: "To'liq to'xtash (止まれ · STOP)",
  stopRule: "To'xtash chizig'i oldida to'liq to'xtang va ikki tomonni tekshirib, keyin yuring.",
  giveWayTitle: "Sekinlang / yo'l bering (徐行)",
  giveWayRule: "Darhol to'xtay oladigan tezlikka tushing va oldingi yo'ldagi transportga yo'l bering.",
  maxspeedTitle: 'Tezlik chegarasi {{n}} km/soat (最高速度)',
  maxspeedRule: "Shu belgidan keyin {{n}} km/soatdan tez yurmang.",
  levelCrossingTitle: "Oldinda temir yo'l kesishmasi (踏切 · majburiy to'xtash)",
  levelCrossingRule: "Kesishma oldida to'xtang, poyezdni ko'zingiz va qulog'ingiz bilan tekshiring, uzatmani almashtirmay o'ting.",
  schoolZoneTitle: 'Maktab hududi (スクールゾーン · bolalarga ehtiyot)',
  schoolZoneRule: "Bu yerda bolalar yuradi: 30 km/soatdan oshmang va to'xtashga tayyor turing.",
  crosswalkTitle: "Piyodalar o'tish joyi (横断歩道 · piyodalar ustun)",
  crosswalkRule: "O'tayotgan yoki o'tmoqchi bo'lgan har kim uchun to'xtang; piyodalar ustun.",
  noEntryTitle: 'Transport kirishi taqiqlangan (車両進入禁止)',
  noEntryRule: "Bu tomondan bu yo'lga transport kira olmaydi.",
  speedCameraTitle: 'Tezlik nazorati kamerasi (オービス · ORBIS)',
  speedCameraRule: 'Avtomatik kamera tezlikni oshirgan transportni qayd etadi.',
  signalTitle: 'Svetoforli chorraha (信号機)',
  signalTitleNamed: 'Svetoforli chorraha ({{road}})',
  signalRule: "Svetoforga amal qiling; qizilda to'xtash chizig'i oldida to'xtang.",
  maxheightTitle: 'Balandlik cheklovi {{v}} m (高さ制限)',
  maxweightTitle: "Og'irlik cheklovi {{v}} t (重量制限)",
  maxwidthTitle: 'Kenglik cheklovi {{v}} m (車幅制限)',
  hgvBanTitle: "Yuk mashinalari o'tishi taqiqlangan (大型貨物通行止)",
  restrictionRule: "Cheklovdan oshgan transport o'ta olmaydi: boshqa yo'ldan yuring.",
} satisfies MessageTable<keyof typeof en>;
