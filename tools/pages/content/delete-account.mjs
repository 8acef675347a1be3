// How to delete an account, the grace period, and what is deleted and what is kept. The quoted
// notice and button are the texts the app itself shows (core/account messages).
export default {
  name: 'delete-account',
  updated: '2026-12-13',
  style: `
.steps { counter-reset: step; list-style: none; padding: 0; }
.steps > li { counter-increment: step; position: relative; padding: 0.2rem 0 0.8rem 2.6rem; }
.steps > li::before { content: counter(step); position: absolute; left: 0; top: 0; width: 1.9rem; height: 1.9rem; border-radius: 50%; background: var(--accent); color: var(--on-accent); font-weight: 700; display: flex; align-items: center; justify-content: center; }
.notice { border-left: 4px solid var(--warning); background: var(--warning-soft); padding: 0.8rem 1rem; border-radius: 0 8px 8px 0; }
`,
  languages: {
    ja: {
      lead: `<p class="lead">Tenvo のアカウントは、アプリの中からいつでも削除を申し込めます。申し込みから 30 日間は取り消すことができ、その後すべて削除されます。</p>`,
      sections: [
        { id: 'how', heading: '削除のしかた', html: `<ol class="steps">
<li>アプリでログインし、画面下の「マイページ」を開きます。</li>
<li>アカウントの設定から「アカウントを削除」を選びます。理由は書いても書かなくてもかまいません。</li>
<li>確認すると、削除の予定日が表示されます：「アカウントは（日付）に削除されます。」</li>
</ol>
<p>ログインできない場合は、登録したメールアドレスから {{support}} へ「アカウント削除の依頼」とお送りください。本人であることを確認してから手続きします。</p>` },
        { id: 'grace', heading: '30 日間の猶予', html: `<p class="notice">削除は申し込みから 30 日後に行われます。それまではふだんどおりログインでき、マイページに残りの日数と「削除を取り消す」ボタンが表示されます。取り消すと、何も失わずにそのまま使い続けられます。</p>` },
        { id: 'deleted', heading: '削除されるもの', html: `<ul>
<li>アカウント：メールアドレス、パスワードのハッシュ、氏名、役割。</li>
<li>プロフィール、履歴書、保存した求人、学習の進み具合、通知の登録。</li>
<li>すべての端末のログイン状態（セッション）。</li>
<li>紹介機関への同意と、あなたについての紹介の記録。</li>
<li>会社・教習所の場合：会社のプロフィールと、掲載中の求人・講座（掲載を終了します）。</li>
</ul>` },
        { id: 'kept', heading: '残るもの', html: `<ul>
<li>すでに会社へ送った応募とメッセージは、その会社の採用記録にも残ります。会社の記録の削除は、その会社に直接お申し出ください。</li>
<li>法律で保存が義務づけられている記録（苦情や公的機関からの照会への対応に必要なものなど）は、定められた期間だけ保存し、その後削除します。</li>
</ul>` },
        { id: 'device', heading: 'この端末のデータ', html: `<p>アカウントの削除が決まるとアプリはログアウトし、そのアカウントの下書きと一覧の写しを端末から消します。表示言語やダークモードなど端末の設定は残りますが、アカウントの情報は含みません。</p>` },
      ],
    },
    uz: {
      lead: `<p class="lead">Tenvo hisobingizni oʻchirishni ilovaning oʻzidan istalgan vaqtda soʻrashingiz mumkin. Soʻrovdan keyin 30 kun davomida uni bekor qilish mumkin, soʻng hammasi oʻchiriladi.</p>`,
      sections: [
        { id: 'how', heading: 'Qanday oʻchiriladi', html: `<ol class="steps">
<li>Ilovaga kiring va pastdagi profil boʻlimini oching.</li>
<li>Hisob sozlamalaridan “Hisobni oʻchirish”ni tanlang. Sababini yozish ixtiyoriy.</li>
<li>Tasdiqlaganingizdan soʻng oʻchirish sanasi koʻrsatiladi: “Hisobingiz (sana) kuni oʻchiriladi.”</li>
</ol>
<p>Agar kira olmasangiz, roʻyxatdan oʻtgan e-pochtangizdan {{support}} manziliga “Hisobni oʻchirish soʻrovi” deb yozing. Shaxsingizni tasdiqlaganimizdan soʻng ish boshlaymiz.</p>` },
        { id: 'grace', heading: '30 kunlik imkoniyat muddati', html: `<p class="notice">Hisob soʻrovdan 30 kun oʻtib oʻchiriladi. Shu vaqtgacha odatdagidek kirishingiz mumkin; profilda qolgan kunlar va “Oʻchirishni bekor qilish” tugmasi koʻrinadi. Bekor qilsangiz, hech narsa yoʻqotmasdan foydalanishda davom etasiz.</p>` },
        { id: 'deleted', heading: 'Nimalar oʻchiriladi', html: `<ul>
<li>Hisob: e-pochta, parol xeshi, ism va rol.</li>
<li>Profil, rezyume, saqlangan eʼlonlar, oʻqish natijalari, bildirishnoma roʻyxatlari.</li>
<li>Barcha qurilmalardagi seanslar.</li>
<li>Agentliklarga bergan roziliklaringiz va siz haqingizdagi tavsiya yozuvlari.</li>
<li>Kompaniya va maktablar uchun: kompaniya profili va faol ish yoki kurs eʼlonlari (eʼlonlar yopiladi).</li>
</ul>` },
        { id: 'kept', heading: 'Nimalar qoladi', html: `<ul>
<li>Kompaniyaga allaqachon yuborgan arizalar va xabarlaringiz shu kompaniyaning ishga olish yozuvlarida ham saqlanadi. Ularni oʻchirish uchun kompaniyaning oʻziga murojaat qiling.</li>
<li>Qonun saqlashni talab qiladigan yozuvlar (masalan, shikoyat yoki davlat idoralari soʻroviga javob berish uchun kerakli yozuvlar) faqat belgilangan muddatda saqlanadi, soʻng oʻchiriladi.</li>
</ul>` },
        { id: 'device', heading: 'Shu qurilmadagi maʼlumotlar', html: `<p>Oʻchirish belgilangach, ilova hisobdan chiqadi va shu hisobning qoralamalari hamda roʻyxat nusxalarini qurilmadan oʻchiradi. Interfeys tili va tungi rejim kabi qurilma sozlamalari qoladi, lekin ularda hisob maʼlumotlari yoʻq.</p>` },
      ],
    },
    en: {
      lead: `<p class="lead">You can ask for your Tenvo account to be deleted from within the app at any time. For 30 days after the request you can cancel it; after that everything is deleted.</p>`,
      sections: [
        { id: 'how', heading: 'How to delete your account', html: `<ol class="steps">
<li>Sign in to the app and open the profile tab at the bottom.</li>
<li>In the account settings choose “Delete account”. Giving a reason is up to you.</li>
<li>Once you confirm, the date of deletion is shown: “Your account will be deleted on (date).”</li>
</ol>
<p>If you cannot sign in, write “Account deletion request” to {{support}} from the e-mail address you registered with. We confirm that the account is yours before we act.</p>` },
        { id: 'grace', heading: 'The 30-day grace period', html: `<p class="notice">The account is deleted 30 days after the request. Until then you can sign in as usual; your profile shows the days left and a “Cancel deletion” button. If you cancel, you keep using the app with nothing lost.</p>` },
        { id: 'deleted', heading: 'What is deleted', html: `<ul>
<li>Your account: e-mail address, password hash, name and role.</li>
<li>Your profile, resume, saved jobs, study progress and notification registrations.</li>
<li>Your sessions on every device.</li>
<li>Consents you gave to agencies, and the referral records about you.</li>
<li>For companies and schools: the company profile and the open job and course advertisements (they are closed).</li>
</ul>` },
        { id: 'kept', heading: 'What is kept', html: `<ul>
<li>Applications and messages you already sent to a company are also in that company's own hiring records. Ask the company directly to delete them.</li>
<li>Records the law requires us to keep (for example those needed to answer a complaint or an inquiry from the authorities) are kept only for the period the law sets, then deleted.</li>
</ul>` },
        { id: 'device', heading: 'Data on this device', html: `<p>Once the deletion is scheduled, the app signs out and removes that account's drafts and list copies from the device. Device settings such as the interface language and dark mode stay; they hold nothing about the account.</p>` },
      ],
    },
    ru: {
      lead: `<p class="lead">Удаление аккаунта Tenvo можно запросить прямо в приложении в любое время. В течение 30 дней после запроса его можно отменить, после этого всё удаляется.</p>`,
      sections: [
        { id: 'how', heading: 'Как удалить аккаунт', html: `<ol class="steps">
<li>Войдите в приложение и откройте вкладку профиля внизу экрана.</li>
<li>В настройках аккаунта выберите «Удалить аккаунт». Причину указывать не обязательно.</li>
<li>После подтверждения появится дата удаления: «Ваш аккаунт будет удалён (дата).»</li>
</ol>
<p>Если войти не получается, напишите «Запрос на удаление аккаунта» на {{support}} с адреса, указанного при регистрации. Прежде чем действовать, мы убедимся, что аккаунт ваш.</p>` },
        { id: 'grace', heading: '30 дней на отмену', html: `<p class="notice">Аккаунт удаляется через 30 дней после запроса. До этого вы можете входить как обычно; в профиле видно, сколько дней осталось, и есть кнопка «Отменить удаление». Если отменить, вы продолжите пользоваться приложением, ничего не потеряв.</p>` },
        { id: 'deleted', heading: 'Что удаляется', html: `<ul>
<li>Аккаунт: адрес e-mail, хеш пароля, имя и роль.</li>
<li>Профиль, резюме, сохранённые вакансии, прогресс обучения и регистрации уведомлений.</li>
<li>Сеансы на всех устройствах.</li>
<li>Согласия, данные агентствам, и записи о рекомендациях, касающиеся вас.</li>
<li>Для компаний и автошкол: профиль компании и открытые объявления о работе и курсах (они закрываются).</li>
</ul>` },
        { id: 'kept', heading: 'Что остаётся', html: `<ul>
<li>Отклики и сообщения, уже отправленные компании, остаются и в её собственных кадровых записях. Об их удалении просите компанию напрямую.</li>
<li>Записи, которые закон обязывает хранить (например, нужные для ответа на жалобу или запрос государственных органов), хранятся только установленный законом срок, затем удаляются.</li>
</ul>` },
        { id: 'device', heading: 'Данные на этом устройстве', html: `<p>Когда удаление назначено, приложение выходит из аккаунта и удаляет с устройства его черновики и копии списков. Настройки устройства, например язык интерфейса и тёмная тема, остаются; сведений об аккаунте в них нет.</p>` },
      ],
    },
    zh: {
      lead: `<p class="lead">您可以随时在应用内申请删除 Tenvo 账户。申请后 30 天内可以取消，之后所有内容都会被删除。</p>`,
      sections: [
        { id: 'how', heading: '如何删除账户', html: `<ol class="steps">
<li>登录应用，打开底部的个人页面。</li>
<li>在账户设置中选择“删除账户”。可以填写原因，也可以不填。</li>
<li>确认后会显示删除日期：“您的账户将于（日期）删除。”</li>
</ol>
<p>如果无法登录，请用注册时的电子邮件地址写信至 {{support}}，注明“账户删除申请”。我们确认账户属于您本人后再办理。</p>` },
        { id: 'grace', heading: '30 天宽限期', html: `<p class="notice">账户在申请 30 天后删除。在此之前您可以照常登录；个人页面会显示剩余天数和“取消删除”按钮。取消后，您可以继续使用，不会丢失任何内容。</p>` },
        { id: 'deleted', heading: '会被删除的内容', html: `<ul>
<li>账户：电子邮件地址、密码哈希、姓名和角色。</li>
<li>个人资料、简历、收藏的职位、学习进度和通知注册。</li>
<li>所有设备上的登录会话。</li>
<li>您给予中介机构的同意，以及与您有关的推荐记录。</li>
<li>公司和驾校：公司资料以及正在发布的招聘和课程广告（将被关闭）。</li>
</ul>` },
        { id: 'kept', heading: '会保留的内容', html: `<ul>
<li>已经发给公司的申请和消息也保存在该公司自己的招聘记录中。如需删除，请直接向该公司提出。</li>
<li>法律要求保存的记录（例如处理投诉或回应政府机关询问所需的记录）只在法定期限内保存，之后删除。</li>
</ul>` },
        { id: 'device', heading: '本设备上的数据', html: `<p>删除安排好后，应用会退出登录，并从设备上删除该账户的草稿和列表副本。界面语言、深色模式等设备设置会保留，其中不含任何账户信息。</p>` },
      ],
    },
    vi: {
      lead: `<p class="lead">Bạn có thể yêu cầu xóa tài khoản Tenvo ngay trong ứng dụng bất cứ lúc nào. Trong 30 ngày sau khi yêu cầu, bạn có thể hủy; sau đó mọi thứ sẽ bị xóa.</p>`,
      sections: [
        { id: 'how', heading: 'Cách xóa tài khoản', html: `<ol class="steps">
<li>Đăng nhập ứng dụng và mở thẻ hồ sơ ở dưới cùng.</li>
<li>Trong cài đặt tài khoản, chọn “Xóa tài khoản”. Bạn có thể ghi lý do hoặc không.</li>
<li>Sau khi xác nhận, ngày xóa sẽ hiện ra: “Tài khoản của bạn sẽ bị xóa vào (ngày).”</li>
</ol>
<p>Nếu không đăng nhập được, hãy dùng địa chỉ e-mail đã đăng ký để viết “Yêu cầu xóa tài khoản” gửi đến {{support}}. Chúng tôi sẽ xác nhận tài khoản là của bạn trước khi thực hiện.</p>` },
        { id: 'grace', heading: 'Thời gian chờ 30 ngày', html: `<p class="notice">Tài khoản bị xóa 30 ngày sau khi yêu cầu. Trước đó bạn vẫn đăng nhập bình thường; hồ sơ hiển thị số ngày còn lại và nút “Hủy xóa tài khoản”. Nếu hủy, bạn tiếp tục dùng ứng dụng mà không mất gì.</p>` },
        { id: 'deleted', heading: 'Những gì bị xóa', html: `<ul>
<li>Tài khoản: địa chỉ e-mail, giá trị băm của mật khẩu, họ tên và vai trò.</li>
<li>Hồ sơ, sơ yếu lý lịch, việc làm đã lưu, tiến độ học và đăng ký thông báo.</li>
<li>Các phiên đăng nhập trên mọi thiết bị.</li>
<li>Các sự đồng ý bạn đã cho tổ chức giới thiệu, và hồ sơ giới thiệu liên quan đến bạn.</li>
<li>Với công ty và trường lái: hồ sơ công ty và các tin tuyển dụng, khóa học đang đăng (sẽ bị đóng).</li>
</ul>` },
        { id: 'kept', heading: 'Những gì được giữ lại', html: `<ul>
<li>Đơn ứng tuyển và tin nhắn bạn đã gửi cho công ty cũng nằm trong hồ sơ tuyển dụng riêng của công ty đó. Hãy đề nghị trực tiếp với công ty nếu muốn xóa.</li>
<li>Hồ sơ mà pháp luật bắt buộc phải lưu (ví dụ để trả lời khiếu nại hoặc yêu cầu của cơ quan nhà nước) chỉ được giữ trong thời hạn luật định, sau đó bị xóa.</li>
</ul>` },
        { id: 'device', heading: 'Dữ liệu trên thiết bị này', html: `<p>Khi việc xóa đã được lên lịch, ứng dụng đăng xuất và xóa bản nháp cùng bản sao danh sách của tài khoản đó khỏi thiết bị. Cài đặt thiết bị như ngôn ngữ giao diện và chế độ tối vẫn giữ, nhưng không chứa thông tin tài khoản.</p>` },
      ],
    },
    ne: {
      lead: `<p class="lead">तपाईं जुनसुकै बेला एपभित्रैबाट आफ्नो Tenvo खाता मेटाउन अनुरोध गर्न सक्नुहुन्छ। अनुरोधपछि ३० दिनसम्म यसलाई रद्द गर्न सकिन्छ; त्यसपछि सबै मेटाइन्छ।</p>`,
      sections: [
        { id: 'how', heading: 'खाता कसरी मेटाउने', html: `<ol class="steps">
<li>एपमा साइन-इन गरी तलको प्रोफाइल ट्याब खोल्नुहोस्।</li>
<li>खाता सेटिङमा “खाता मेटाउनुहोस्” रोज्नुहोस्। कारण लेख्नु ऐच्छिक हो।</li>
<li>पुष्टि गरेपछि मेटाइने मिति देखिन्छ: “तपाईंको खाता (मिति) मा मेटाइनेछ।”</li>
</ol>
<p>साइन-इन गर्न सक्नुहुन्न भने दर्ता गरेको इमेल ठेगानाबाट {{support}} मा “खाता मेटाउने अनुरोध” लेखेर पठाउनुहोस्। खाता तपाईंकै हो भनी पुष्टि गरेपछि मात्र हामी काम गर्छौँ।</p>` },
        { id: 'grace', heading: '३० दिनको छुट अवधि', html: `<p class="notice">अनुरोध गरेको ३० दिनपछि खाता मेटाइन्छ। त्यसअघि तपाईं सधैँझैँ साइन-इन गर्न सक्नुहुन्छ; प्रोफाइलमा बाँकी दिन र “मेटाउने कार्य रद्द गर्नुहोस्” बटन देखिन्छ। रद्द गरेमा केही नगुमाई एप चलाइरहन सक्नुहुन्छ।</p>` },
        { id: 'deleted', heading: 'के मेटाइन्छ', html: `<ul>
<li>खाता: इमेल ठेगाना, पासवर्डको ह्यास, नाम र भूमिका।</li>
<li>प्रोफाइल, बायोडाटा, सुरक्षित गरिएका जागिर, अध्ययनको प्रगति र सूचना दर्ता।</li>
<li>सबै उपकरणका साइन-इन सत्र।</li>
<li>एजेन्सीलाई दिएका सहमति, र तपाईंसम्बन्धी सिफारिसका विवरण।</li>
<li>कम्पनी र स्कूलका लागि: कम्पनी प्रोफाइल र खुला जागिर तथा कोर्सका विज्ञापन (बन्द गरिन्छन्)।</li>
</ul>` },
        { id: 'kept', heading: 'के रहन्छ', html: `<ul>
<li>कम्पनीलाई पहिले नै पठाइएका आवेदन र सन्देश त्यो कम्पनीको आफ्नै भर्ना अभिलेखमा पनि रहन्छन्। तिनलाई मेटाउन कम्पनीलाई नै अनुरोध गर्नुहोस्।</li>
<li>कानुनले राख्नैपर्ने भनेका विवरण (जस्तै उजुरी वा सरकारी निकायको सोधपुछको जवाफ दिन चाहिने) कानुनले तोकेको अवधिसम्म मात्र राखिन्छन्, त्यसपछि मेटाइन्छन्।</li>
</ul>` },
        { id: 'device', heading: 'यो उपकरणमा रहेको जानकारी', html: `<p>मेटाउने समय तय भएपछि एप साइन-आउट हुन्छ र त्यो खाताका ड्राफ्ट र सूचीका प्रतिलिपि उपकरणबाट हटाउँछ। इन्टरफेस भाषा र अँध्यारो मोड जस्ता उपकरण सेटिङ रहन्छन्; तिनमा खाताको कुनै जानकारी हुँदैन।</p>` },
      ],
    },
  },
};
