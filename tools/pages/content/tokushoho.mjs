// The notice under the Act on Specified Commercial Transactions. It states what the product charges
// (nothing to job seekers, nothing at present to companies); the operator's details that are not
// published are disclosed on request, as such notices allow.
const table = (rows) =>
  `<div class="table-wrap"><table class="facts">\n<tbody>\n${rows.map(([k, v]) => `<tr><th scope="row">${k}</th><td>${v}</td></tr>`).join('\n')}\n</tbody>\n</table></div>`;

export default {
  name: 'tokushoho',
  updated: '2026-12-13',
  languages: {
    ja: {
      lead: `<p class="lead">特定商取引法に基づき、次のとおり表示します。</p>`,
      sections: [
        { id: 'operator', heading: '事業者', html: table([
          ['販売事業者', '請求があった場合には、遅滞なく開示いたします。'],
          ['運営統括責任者', '請求があった場合には、遅滞なく開示いたします。'],
          ['所在地', '請求があった場合には、遅滞なく開示いたします。'],
          ['電話番号', '請求があった場合には、遅滞なく開示いたします。'],
          ['メールアドレス', '{{support}}'],
          ['開示の請求', '上記のメールアドレスにご連絡ください。'],
        ]) },
        { id: 'prices', heading: '料金と支払い', html: table([
          ['販売価格', '求職者：無料（0 円）。会社・教習所・紹介機関：登録と求人・講座の掲載は現在無料（0 円）。有料のサービスはありません。'],
          ['商品代金以外の必要料金', 'インターネットの接続料金・通信料金はお客様のご負担です。'],
          ['支払方法・支払時期', '料金が発生しないため、ありません。'],
          ['提供時期', '登録後すぐにご利用いただけます。'],
          ['返品・キャンセル', '有料の取引がないため、返品・返金は発生しません。アカウントはいつでもアプリから削除できます。'],
          ['動作環境', 'Linux デスクトップ版アプリ、または最新のウェブブラウザ。'],
        ]) },
        { id: 'changes', heading: '有料サービスを始める場合', html: `<p>有料のサービスを始めるときは、開始前にこのページとアプリの中で価格と条件をお知らせします。自動的に有料に切り替わることはありません。</p>` },
      ],
    },
    uz: {
      lead: `<p class="lead">Yaponiyaning Maxsus tijorat bitimlari toʻgʻrisidagi qonuniga muvofiq quyidagilarni maʼlum qilamiz.</p>`,
      sections: [
        { id: 'operator', heading: 'Xizmat koʻrsatuvchi', html: table([
          ['Sotuvchi', 'Soʻrov boʻlsa, kechiktirmasdan oshkor qilinadi.'],
          ['Masʼul rahbar', 'Soʻrov boʻlsa, kechiktirmasdan oshkor qilinadi.'],
          ['Manzil', 'Soʻrov boʻlsa, kechiktirmasdan oshkor qilinadi.'],
          ['Telefon raqami', 'Soʻrov boʻlsa, kechiktirmasdan oshkor qilinadi.'],
          ['E-pochta', '{{support}}'],
          ['Oshkor qilish soʻrovi', 'Yuqoridagi e-pochta manziliga yozing.'],
        ]) },
        { id: 'prices', heading: 'Narxlar va toʻlov', html: table([
          ['Narx', 'Ish qidiruvchilar: bepul (¥0). Kompaniyalar, maktablar va agentliklar: roʻyxatdan oʻtish va ish yoki kurs eʼlonlari hozircha bepul (¥0). Pullik xizmatlar yoʻq.'],
          ['Qoʻshimcha xarajatlar', 'Internet va aloqa xarajatlarini foydalanuvchi qoplaydi.'],
          ['Toʻlov usuli va muddati', 'Toʻlov boʻlmagani uchun yoʻq.'],
          ['Xizmat koʻrsatish vaqti', 'Roʻyxatdan oʻtgandan soʻng darhol.'],
          ['Qaytarish va bekor qilish', 'Pullik bitimlar boʻlmagani uchun qaytarish va pulni qaytarib berish yoʻq. Hisobni ilovadan istalgan vaqtda oʻchirish mumkin.'],
          ['Ishlash muhiti', 'Linux kompyuteri uchun ilova yoki zamonaviy veb-brauzer.'],
        ]) },
        { id: 'changes', heading: 'Pullik xizmatlar boshlansa', html: `<p>Pullik xizmat boshlanadigan boʻlsa, narx va shartlarni oldindan shu sahifada va ilovada eʼlon qilamiz. Pullik tarifga avtomatik oʻtish boʻlmaydi.</p>` },
      ],
    },
    en: {
      lead: `<p class="lead">The following is stated under Japan's Act on Specified Commercial Transactions.</p>`,
      sections: [
        { id: 'operator', heading: 'Operator', html: table([
          ['Seller', 'Disclosed without delay on request.'],
          ['Person responsible', 'Disclosed without delay on request.'],
          ['Address', 'Disclosed without delay on request.'],
          ['Telephone', 'Disclosed without delay on request.'],
          ['E-mail', '{{support}}'],
          ['Requests for disclosure', 'Write to the e-mail address above.'],
        ]) },
        { id: 'prices', heading: 'Prices and payment', html: table([
          ['Price', 'Job seekers: free (¥0). Companies, schools and agencies: registration and posting jobs and courses are free (¥0) at present. There are no paid services.'],
          ['Other costs', 'Internet connection and data charges are borne by the user.'],
          ['Payment method and time', 'None, as nothing is charged.'],
          ['When the service is provided', 'Right after registration.'],
          ['Returns and cancellation', 'As there are no paid transactions, there are no returns or refunds. You can delete your account from the app at any time.'],
          ['System requirements', 'The Linux desktop app, or a current web browser.'],
        ]) },
        { id: 'changes', heading: 'If paid services are introduced', html: `<p>Before any paid service starts, we announce its price and conditions on this page and in the app. Nothing turns into a paid service automatically.</p>` },
      ],
    },
    ru: {
      lead: `<p class="lead">Ниже приведены сведения согласно японскому Закону об определённых коммерческих сделках.</p>`,
      sections: [
        { id: 'operator', heading: 'Оператор', html: table([
          ['Продавец', 'Раскрывается без промедления по запросу.'],
          ['Ответственное лицо', 'Раскрывается без промедления по запросу.'],
          ['Адрес', 'Раскрывается без промедления по запросу.'],
          ['Телефон', 'Раскрывается без промедления по запросу.'],
          ['E-mail', '{{support}}'],
          ['Запрос сведений', 'Напишите на указанный выше адрес.'],
        ]) },
        { id: 'prices', heading: 'Цены и оплата', html: table([
          ['Цена', 'Соискатели: бесплатно (¥0). Компании, автошколы и агентства: регистрация и публикация вакансий и курсов сейчас бесплатны (¥0). Платных услуг нет.'],
          ['Прочие расходы', 'Оплату интернета и связи несёт пользователь.'],
          ['Способ и срок оплаты', 'Нет, так как плата не взимается.'],
          ['Срок предоставления', 'Сразу после регистрации.'],
          ['Возврат и отмена', 'Платных сделок нет, поэтому возвратов и возмещений нет. Аккаунт можно удалить в приложении в любое время.'],
          ['Системные требования', 'Приложение для компьютера с Linux или современный веб-браузер.'],
        ]) },
        { id: 'changes', heading: 'Если появятся платные услуги', html: `<p>Перед запуском любой платной услуги мы заранее сообщим её цену и условия на этой странице и в приложении. Автоматического перехода на платные услуги не будет.</p>` },
      ],
    },
    zh: {
      lead: `<p class="lead">根据日本《特定商业交易法》，标示如下。</p>`,
      sections: [
        { id: 'operator', heading: '经营者', html: table([
          ['销售者', '如有请求，将及时披露。'],
          ['运营负责人', '如有请求，将及时披露。'],
          ['地址', '如有请求，将及时披露。'],
          ['电话号码', '如有请求，将及时披露。'],
          ['电子邮件', '{{support}}'],
          ['披露请求', '请写信至上述电子邮件地址。'],
        ]) },
        { id: 'prices', heading: '价格与支付', html: table([
          ['价格', '求职者：免费（0 日元）。公司、驾校和中介机构：注册及发布招聘和课程目前免费（0 日元）。没有收费服务。'],
          ['其他费用', '上网费和通信费由用户承担。'],
          ['支付方式和时间', '因不收取任何费用，故无。'],
          ['提供时间', '注册后即可使用。'],
          ['退货与取消', '因没有收费交易，不存在退货或退款。您可以随时在应用中删除账户。'],
          ['运行环境', 'Linux 桌面版应用，或网站版（需使用较新的 Chrome、Firefox 等）。'],
        ]) },
        { id: 'changes', heading: '如果推出收费服务', html: `<p>在任何收费服务开始之前，我们会在本页和应用中事先公布价格和条件。不会自动转为收费服务。</p>` },
      ],
    },
    vi: {
      lead: `<p class="lead">Theo Luật Giao dịch thương mại đặc định của Nhật Bản, chúng tôi công bố như sau.</p>`,
      sections: [
        { id: 'operator', heading: 'Đơn vị vận hành', html: table([
          ['Người bán', 'Sẽ công bố ngay khi có yêu cầu.'],
          ['Người chịu trách nhiệm', 'Sẽ công bố ngay khi có yêu cầu.'],
          ['Địa chỉ', 'Sẽ công bố ngay khi có yêu cầu.'],
          ['Số điện thoại', 'Sẽ công bố ngay khi có yêu cầu.'],
          ['E-mail', '{{support}}'],
          ['Yêu cầu công bố', 'Hãy viết đến địa chỉ e-mail ở trên.'],
        ]) },
        { id: 'prices', heading: 'Giá và thanh toán', html: table([
          ['Giá', 'Người tìm việc: miễn phí (¥0). Công ty, trường lái và tổ chức giới thiệu: đăng ký và đăng tin tuyển dụng, khóa học hiện miễn phí (¥0). Không có dịch vụ trả phí.'],
          ['Chi phí khác', 'Phí kết nối internet và dữ liệu do người dùng chịu.'],
          ['Cách thức và thời điểm thanh toán', 'Không có, vì không thu phí.'],
          ['Thời điểm cung cấp', 'Ngay sau khi đăng ký.'],
          ['Trả hàng và hủy', 'Vì không có giao dịch trả phí nên không có trả hàng hay hoàn tiền. Bạn có thể xóa tài khoản trong ứng dụng bất cứ lúc nào.'],
          ['Môi trường hoạt động', 'Ứng dụng cho máy tính Linux, hoặc trình duyệt web đời mới.'],
        ]) },
        { id: 'changes', heading: 'Nếu có dịch vụ trả phí', html: `<p>Trước khi bắt đầu bất kỳ dịch vụ trả phí nào, chúng tôi sẽ thông báo giá và điều kiện trên trang này và trong ứng dụng. Không có gì tự động chuyển sang trả phí.</p>` },
      ],
    },
    ne: {
      lead: `<p class="lead">जापानको विशिष्ट व्यापारिक कारोबार ऐनअनुसार तलको विवरण दिइएको छ।</p>`,
      sections: [
        { id: 'operator', heading: 'सञ्चालक', html: table([
          ['बिक्रेता', 'अनुरोध भएमा ढिलो नगरी खुलाइनेछ।'],
          ['जिम्मेवार व्यक्ति', 'अनुरोध भएमा ढिलो नगरी खुलाइनेछ।'],
          ['ठेगाना', 'अनुरोध भएमा ढिलो नगरी खुलाइनेछ।'],
          ['टेलिफोन', 'अनुरोध भएमा ढिलो नगरी खुलाइनेछ।'],
          ['इमेल', '{{support}}'],
          ['खुलाउने अनुरोध', 'माथिको इमेल ठेगानामा लेख्नुहोस्।'],
        ]) },
        { id: 'prices', heading: 'मूल्य र भुक्तानी', html: table([
          ['मूल्य', 'जागिर खोज्नेहरू: निःशुल्क (¥0)। कम्पनी, स्कूल र एजेन्सी: दर्ता र जागिर तथा कोर्सका विज्ञापन हाल निःशुल्क (¥0)। कुनै सशुल्क सेवा छैन।'],
          ['अन्य खर्च', 'इन्टरनेट जडान र डेटा शुल्क प्रयोगकर्ताले बेहोर्छन्।'],
          ['भुक्तानी विधि र समय', 'केही शुल्क नलाग्ने भएकाले छैन।'],
          ['सेवा पाउने समय', 'दर्तापछि तुरुन्तै।'],
          ['फिर्ता र रद्द', 'सशुल्क कारोबार नभएकाले फिर्ता वा रकम फिर्ता हुँदैन। तपाईं जुनसुकै बेला एपबाट खाता मेटाउन सक्नुहुन्छ।'],
          ['चल्ने वातावरण', 'Linux डेस्कटप एप, वा नयाँ वेब ब्राउजर।'],
        ]) },
        { id: 'changes', heading: 'सशुल्क सेवा सुरु भएमा', html: `<p>कुनै सशुल्क सेवा सुरु हुनुअघि हामी यही पृष्ठ र एपमा त्यसको मूल्य र सर्त पहिले नै घोषणा गर्छौँ। केही पनि आफैँ सशुल्क सेवामा बदलिँदैन।</p>` },
      ],
    },
  },
};
