import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  stopTitle: 'Dừng hẳn (止まれ · STOP)',
  stopRule: 'Dừng hẳn trước vạch dừng và quan sát hai bên trước khi đi tiếp.',
  giveWayTitle: 'Giảm tốc / nhường đường (徐行)',
  giveWayRule: 'Giảm tốc để có thể dừng ngay và nhường đường cho xe trên đường phía trước.',
  maxspeedTitle: 'Tốc độ tối đa {{n}} km/h (最高速度)',
  maxspeedRule: 'Từ biển này không được chạy quá {{n}} km/h.',
  levelCrossingTitle: 'Phía trước có đường ngang đường sắt (踏切 · bắt buộc dừng)',
  levelCrossingRule: 'Dừng trước đường ngang, nhìn và nghe xem có tàu không, đi qua mà không chuyển số.',
  schoolZoneTitle: 'Khu vực trường học (スクールゾーン · chú ý trẻ em)',
  schoolZoneRule: 'Trẻ em đi bộ ở đây: không quá 30 km/h và sẵn sàng dừng lại.',
  crosswalkTitle: 'Vạch sang đường (横断歩道 · ưu tiên người đi bộ)',
  crosswalkRule: 'Dừng lại khi có người đang hoặc sắp sang đường; người đi bộ được ưu tiên.',
  noEntryTitle: 'Cấm xe đi vào (車両進入禁止)',
  noEntryRule: 'Xe không được đi vào đường này từ phía này.',
  speedCameraTitle: 'Camera bắn tốc độ (オービス · ORBIS)',
  speedCameraRule: 'Camera tự động ghi lại xe vượt tốc độ.',
  signalTitle: 'Nút giao có đèn tín hiệu (信号機)',
  signalTitleNamed: 'Nút giao có đèn tín hiệu ({{road}})',
  signalRule: 'Đi theo đèn tín hiệu; khi đèn đỏ, dừng trước vạch dừng.',
  maxheightTitle: 'Giới hạn chiều cao {{v}} m (高さ制限)',
  maxweightTitle: 'Giới hạn tải trọng {{v}} t (重量制限)',
  maxwidthTitle: 'Giới hạn chiều rộng {{v}} m (車幅制限)',
  hgvBanTitle: 'Cấm xe tải lớn (大型貨物通行止)',
  restrictionRule: 'Xe vượt giới hạn không được đi qua: hãy đi đường khác.',
} satisfies MessageTable<keyof typeof en>;
