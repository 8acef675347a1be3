// How to reach support, how to report a problem with the diagnostics report, and pointers to
// the guide's questions.
export default {
  name: 'support',
  updated: '2026-12-13',
  languages: {
    ja: {
      lead: `<p class="lead">困ったことや分からないことがあれば、お気軽にご連絡ください。アプリの 7 つの言語のどれで書いてもかまいません。</p>`,
      sections: [
        { id: 'contact', heading: '連絡先', html: `<p>メール：{{support}}</p>
<p>できるだけ早くお返事します。年末年始などは時間がかかることがあり、その場合はアプリの中でお知らせします。</p>` },
        { id: 'report', heading: '不具合を知らせる', html: `<ol>
<li>問題が起きた画面で Ctrl+Shift+G を押し、診断画面を開きます。</li>
<li>「Copy Report」を押します。パスワード、トークン、確認コード、メールアドレス、電話番号を除いた報告がコピーされます。</li>
<li>メールに貼り付け、何をしたときに何が起きたかを書き添えて {{support}} へ送ってください。画面の写真があると助かります。</li>
</ol>
<p>報告はあなたが送ったときだけ届きます。アプリが黙って送ることはありません。</p>` },
        { id: 'account', heading: 'ログインとアカウント', html: `<ul>
<li>パスワードを忘れたときは、ログイン画面からメールのコードで再設定できます。</li>
<li>アカウントが停止されたときは、理由と期間がログイン画面に表示されます。心当たりがない場合は、登録したメールアドレスからご連絡ください。</li>
<li>アカウントの削除は<a href="/delete-account">アカウントの削除</a>のページをご覧ください。</li>
</ul>` },
        { id: 'safety', heading: '安全のために', html: `<p>求職者が料金を払う必要はありません。料金を求められた、パスポートや在留カードを預けるよう言われた、求人の内容が実際と違った、という場合は、求人の「報告」から、または {{support}} へお知らせください。</p>` },
        { id: 'more', heading: 'そのほかの案内', html: `<ul>
<li><a href="/guide">ご利用ガイドとよくある質問</a></li>
<li><a href="/privacy">プライバシーポリシー</a>：アプリが保存するもの・送るもの</li>
<li><a href="/terms">利用規約</a></li>
</ul>` },
      ],
    },
    uz: {
      lead: `<p class="lead">Muammo yoki savol boʻlsa, bemalol yozing. Ilovaning yetti tilidan istalganida yozishingiz mumkin.</p>`,
      sections: [
        { id: 'contact', heading: 'Aloqa', html: `<p>E-pochta: {{support}}</p>
<p>Imkon qadar tez javob beramiz. Yangi yil bayramlari kabi kunlarda kechikish boʻlishi mumkin; bu haqda ilovada xabar beramiz.</p>` },
        { id: 'report', heading: 'Xato haqida xabar berish', html: `<ol>
<li>Muammo chiqqan ekranda Ctrl+Shift+G tugmalarini bosib, diagnostika oynasini oching.</li>
<li>“Copy Report” tugmasini bosing. Parollar, tokenlar, tasdiqlash kodlari, e-pochta manzillari va telefon raqamlarisiz hisobot nusxalanadi.</li>
<li>Uni xatga qoʻying, nima qilganingizda nima boʻlganini yozing va {{support}} manziliga yuboring. Ekran rasmi boʻlsa, yanada yaxshi.</li>
</ol>
<p>Hisobot faqat siz yuborganingizda keladi. Ilova uni jimgina yubormaydi.</p>` },
        { id: 'account', heading: 'Kirish va hisob', html: `<ul>
<li>Parolni unutsangiz, kirish oynasidan e-pochtaga kelgan kod bilan tiklashingiz mumkin.</li>
<li>Hisob toʻxtatilgan boʻlsa, sababi va muddati kirish oynasida koʻrsatiladi. Agar sababini bilmasangiz, roʻyxatdan oʻtgan e-pochtangizdan yozing.</li>
<li>Hisobni oʻchirish haqida <a href="/delete-account">Hisobni oʻchirish</a> sahifasida oʻqing.</li>
</ul>` },
        { id: 'safety', heading: 'Xavfsizlik uchun', html: `<p>Ish qidiruvchi hech qanday toʻlov qilmasligi kerak. Sizdan pul soʻrashsa, pasport yoki yashash kartasini topshirishni talab qilishsa yoki eʼlon haqiqatga toʻgʻri kelmasa, eʼlondagi “Shikoyat” tugmasi orqali yoki {{support}} manziliga xabar bering.</p>` },
        { id: 'more', heading: 'Boshqa sahifalar', html: `<ul>
<li><a href="/guide">Foydalanish qoʻllanmasi va savol-javoblar</a></li>
<li><a href="/privacy">Maxfiylik siyosati</a>: ilova nimani saqlaydi va yuboradi</li>
<li><a href="/terms">Foydalanish shartlari</a></li>
</ul>` },
      ],
    },
    en: {
      lead: `<p class="lead">If something is wrong or unclear, write to us. You can write in any of the app's seven languages.</p>`,
      sections: [
        { id: 'contact', heading: 'Contact', html: `<p>E-mail: {{support}}</p>
<p>We answer as soon as we can. Over holidays such as the New Year it can take longer; the app tells you when.</p>` },
        { id: 'report', heading: 'Reporting a problem', html: `<ol>
<li>On the screen where the problem happened, press Ctrl+Shift+G to open the diagnostics.</li>
<li>Press “Copy Report”. A report without passwords, tokens, one-time codes, e-mail addresses and phone numbers is copied.</li>
<li>Paste it into an e-mail, add what you did and what happened, and send it to {{support}}. A screenshot helps.</li>
</ol>
<p>A report reaches us only when you send it. The app never sends it quietly.</p>` },
        { id: 'account', heading: 'Signing in and your account', html: `<ul>
<li>If you forgot your password, reset it from the sign-in screen with a code sent to your e-mail.</li>
<li>If your account was suspended, the sign-in screen shows the reason and for how long. If you do not know why, write to us from the e-mail address you registered with.</li>
<li>To delete your account, see <a href="/delete-account">Deleting your account</a>.</li>
</ul>` },
        { id: 'safety', heading: 'Staying safe', html: `<p>Job seekers never have to pay. If someone asks you for money, tells you to hand over your passport or residence card, or a job is not what the advertisement said, tell us with the listing's “Report” button or at {{support}}.</p>` },
        { id: 'more', heading: 'More help', html: `<ul>
<li><a href="/guide">User guide and FAQ</a></li>
<li><a href="/privacy">Privacy policy</a>: what the app keeps and sends</li>
<li><a href="/terms">Terms of use</a></li>
</ul>` },
      ],
    },
    ru: {
      lead: `<p class="lead">Если что-то не работает или непонятно, напишите нам. Писать можно на любом из семи языков приложения.</p>`,
      sections: [
        { id: 'contact', heading: 'Контакты', html: `<p>E-mail: {{support}}</p>
<p>Мы отвечаем так быстро, как можем. В праздники, например на Новый год, ответ может занять больше времени; приложение об этом сообщит.</p>` },
        { id: 'report', heading: 'Как сообщить о проблеме', html: `<ol>
<li>На экране, где возникла проблема, нажмите Ctrl+Shift+G, чтобы открыть диагностику.</li>
<li>Нажмите «Copy Report». Скопируется отчёт без паролей, токенов, одноразовых кодов, адресов e-mail и номеров телефонов.</li>
<li>Вставьте его в письмо, опишите, что вы делали и что произошло, и отправьте на {{support}}. Снимок экрана тоже поможет.</li>
</ol>
<p>Отчёт приходит к нам, только когда вы сами его отправляете. Приложение никогда не отправляет его тайком.</p>` },
        { id: 'account', heading: 'Вход и аккаунт', html: `<ul>
<li>Если вы забыли пароль, восстановите его на экране входа с кодом, присланным на e-mail.</li>
<li>Если аккаунт заблокирован, причина и срок показаны на экране входа. Если вы не знаете причину, напишите нам с адреса, указанного при регистрации.</li>
<li>Об удалении аккаунта — на странице <a href="/delete-account">Удаление аккаунта</a>.</li>
</ul>` },
        { id: 'safety', heading: 'Безопасность', html: `<p>Соискатель никогда не должен платить. Если у вас просят деньги, требуют отдать паспорт или карту резидента или работа не соответствует объявлению, сообщите нам кнопкой «Пожаловаться» в объявлении или по адресу {{support}}.</p>` },
        { id: 'more', heading: 'Другие страницы', html: `<ul>
<li><a href="/guide">Руководство и частые вопросы</a></li>
<li><a href="/privacy">Политика конфиденциальности</a>: что приложение хранит и отправляет</li>
<li><a href="/terms">Условия использования</a></li>
</ul>` },
      ],
    },
    zh: {
      lead: `<p class="lead">如果遇到问题或有不明白的地方，请随时联系我们。您可以使用应用七种语言中的任何一种来写信。</p>`,
      sections: [
        { id: 'contact', heading: '联系方式', html: `<p>电子邮件：{{support}}</p>
<p>我们会尽快回复。新年等假期期间可能需要更长时间，届时会在应用中通知。</p>` },
        { id: 'report', heading: '报告问题', html: `<ol>
<li>在出现问题的界面按 Ctrl+Shift+G 打开诊断界面。</li>
<li>点击“Copy Report”。将复制一份不含密码、令牌、验证码、电子邮件地址和电话号码的报告。</li>
<li>将其粘贴到邮件中，写明您做了什么、发生了什么，然后发送至 {{support}}。附上截图会更有帮助。</li>
</ol>
<p>只有您自己发送时我们才会收到报告。应用绝不会悄悄发送。</p>` },
        { id: 'account', heading: '登录与账户', html: `<ul>
<li>忘记密码时，可在登录界面用发送到邮箱的验证码重设。</li>
<li>账户被停用时，登录界面会显示原因和期限。如果您不清楚原因，请用注册时的电子邮件地址联系我们。</li>
<li>删除账户请参阅<a href="/delete-account">删除账户</a>页面。</li>
</ul>` },
        { id: 'safety', heading: '安全提示', html: `<p>求职者无需支付任何费用。如果有人向您要钱、要求您交出护照或在留卡，或职位与广告不符，请通过职位的“举报”按钮或发送邮件至 {{support}} 告诉我们。</p>` },
        { id: 'more', heading: '更多帮助', html: `<ul>
<li><a href="/guide">使用指南和常见问题</a></li>
<li><a href="/privacy">隐私政策</a>：应用保存和发送的内容</li>
<li><a href="/terms">使用条款</a></li>
</ul>` },
      ],
    },
    vi: {
      lead: `<p class="lead">Nếu có gì trục trặc hoặc chưa rõ, hãy viết cho chúng tôi. Bạn có thể viết bằng bất kỳ ngôn ngữ nào trong bảy ngôn ngữ của ứng dụng.</p>`,
      sections: [
        { id: 'contact', heading: 'Liên hệ', html: `<p>E-mail: {{support}}</p>
<p>Chúng tôi trả lời sớm nhất có thể. Vào dịp lễ như Năm mới có thể lâu hơn; ứng dụng sẽ thông báo khi đó.</p>` },
        { id: 'report', heading: 'Báo lỗi', html: `<ol>
<li>Tại màn hình xảy ra lỗi, nhấn Ctrl+Shift+G để mở màn hình chẩn đoán.</li>
<li>Nhấn “Copy Report”. Một báo cáo không có mật khẩu, mã truy cập, mã xác nhận, địa chỉ e-mail và số điện thoại sẽ được sao chép.</li>
<li>Dán vào e-mail, ghi thêm bạn đã làm gì và chuyện gì xảy ra, rồi gửi đến {{support}}. Ảnh chụp màn hình sẽ rất hữu ích.</li>
</ol>
<p>Báo cáo chỉ đến với chúng tôi khi bạn tự gửi. Ứng dụng không bao giờ tự gửi lặng lẽ.</p>` },
        { id: 'account', heading: 'Đăng nhập và tài khoản', html: `<ul>
<li>Nếu quên mật khẩu, hãy đặt lại từ màn hình đăng nhập bằng mã gửi về e-mail.</li>
<li>Nếu tài khoản bị tạm khóa, màn hình đăng nhập sẽ hiện lý do và thời hạn. Nếu bạn không rõ lý do, hãy viết cho chúng tôi từ địa chỉ e-mail đã đăng ký.</li>
<li>Để xóa tài khoản, xem trang <a href="/delete-account">Xóa tài khoản</a>.</li>
</ul>` },
        { id: 'safety', heading: 'Giữ an toàn', html: `<p>Người tìm việc không bao giờ phải trả tiền. Nếu có ai đòi tiền, bắt bạn giao hộ chiếu hoặc thẻ cư trú, hoặc công việc không đúng như tin đăng, hãy báo cho chúng tôi bằng nút “Báo cáo” trong tin hoặc qua {{support}}.</p>` },
        { id: 'more', heading: 'Thêm trợ giúp', html: `<ul>
<li><a href="/guide">Hướng dẫn sử dụng và câu hỏi thường gặp</a></li>
<li><a href="/privacy">Chính sách quyền riêng tư</a>: ứng dụng lưu và gửi những gì</li>
<li><a href="/terms">Điều khoản sử dụng</a></li>
</ul>` },
      ],
    },
    ne: {
      lead: `<p class="lead">केही बिग्रियो वा बुझिएन भने हामीलाई लेख्नुहोस्। एपका सात भाषामध्ये जुनसुकैमा लेख्न सक्नुहुन्छ।</p>`,
      sections: [
        { id: 'contact', heading: 'सम्पर्क', html: `<p>इमेल: {{support}}</p>
<p>हामी सकेसम्म छिटो जवाफ दिन्छौँ। नयाँ वर्ष जस्ता बिदामा बढी समय लाग्न सक्छ; त्यतिबेला एपले जानकारी दिन्छ।</p>` },
        { id: 'report', heading: 'समस्या जानकारी गराउने', html: `<ol>
<li>समस्या देखिएको स्क्रिनमा Ctrl+Shift+G थिचेर निदान स्क्रिन खोल्नुहोस्।</li>
<li>“Copy Report” थिच्नुहोस्। पासवर्ड, टोकन, एक पटके कोड, इमेल ठेगाना र फोन नम्बर हटाइएको प्रतिवेदन प्रतिलिपि हुन्छ।</li>
<li>त्यसलाई इमेलमा टाँस्नुहोस्, तपाईंले के गर्दा के भयो लेख्नुहोस्, र {{support}} मा पठाउनुहोस्। स्क्रिनसट भए अझ सजिलो हुन्छ।</li>
</ol>
<p>तपाईंले पठाउनुभएपछि मात्र प्रतिवेदन हामीसम्म आउँछ। एपले यसलाई चुपचाप कहिल्यै पठाउँदैन।</p>` },
        { id: 'account', heading: 'साइन-इन र खाता', html: `<ul>
<li>पासवर्ड बिर्सनुभयो भने साइन-इन स्क्रिनबाट इमेलमा आएको कोडले फेरि राख्नुहोस्।</li>
<li>खाता निलम्बन भएमा साइन-इन स्क्रिनमा कारण र अवधि देखिन्छ। कारण थाहा नभए दर्ता गरेको इमेल ठेगानाबाट हामीलाई लेख्नुहोस्।</li>
<li>खाता मेटाउन <a href="/delete-account">खाता मेटाउने</a> पृष्ठ हेर्नुहोस्।</li>
</ul>` },
        { id: 'safety', heading: 'सुरक्षित रहनुहोस्', html: `<p>जागिर खोज्नेले कहिल्यै पैसा तिर्नु पर्दैन। कसैले पैसा मागेमा, राहदानी वा बसोबास कार्ड बुझाउन भनेमा, वा काम विज्ञापनअनुसार नभएमा, विज्ञापनको “रिपोर्ट” बटनबाट वा {{support}} मा हामीलाई भन्नुहोस्।</p>` },
        { id: 'more', heading: 'थप सहायता', html: `<ul>
<li><a href="/guide">प्रयोग निर्देशिका र बारम्बार सोधिने प्रश्न</a></li>
<li><a href="/privacy">गोपनीयता नीति</a>: एपले के राख्छ र के पठाउँछ</li>
<li><a href="/terms">प्रयोगका सर्तहरू</a></li>
</ul>` },
      ],
    },
  },
};
