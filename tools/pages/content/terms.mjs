// The terms of use.
export default {
  name: 'terms',
  updated: '2026-12-13',
  languages: {
    ja: {
      lead: `<p class="lead">この規約は、Tenvo のアプリとウェブサイトを使うときの約束です。使い始めた時点で、この規約に同意したものとします。</p>`,
      sections: [
        { id: 'service', heading: 'Tenvo が提供するもの', html: `<p>Tenvo は、求人と教習所の情報、応募の取り次ぎ、履歴書の作成、ルート案内、日本語学習、会社・紹介機関向けの作業画面を提供します。Tenvo は雇用主でも職業紹介事業者でもなく、雇用契約は応募者と会社の間で結ばれます。</p>` },
        { id: 'fees', heading: '料金', html: `<ul>
<li>仕事を探す人の利用料金は 0 円です。Tenvo が求職者から料金を受け取ることはありません。</li>
<li>会社と教習所の登録、求人・講座の掲載は、現在無料（0 円）です。自動的に有料プランへ切り替わることはありません。</li>
<li>紹介機関の紹介料・支援料は、採用する会社との間で直接精算されます。求職者に料金を請求することは禁止です。</li>
<li>通信にかかる費用は利用者の負担です。</li>
</ul>` },
        { id: 'account', heading: 'アカウント', html: `<ul>
<li>本当の情報で登録し、パスワードは他人に教えないでください。</li>
<li>一人が使うアカウントは、自分のものだけにしてください。</li>
<li>会社と紹介機関は、法人番号と許可・登録番号を正しく入力してください。Tenvo が確認のため書類を求めることがあります。</li>
</ul>` },
        { id: 'rules', heading: '禁止していること', html: `<ul>
<li>うその求人、実際と違う給与や条件の掲載。</li>
<li>国籍、性別、宗教などによる差別。</li>
<li>求職者からの手数料の受け取り、パスポートや在留カードの取り上げ。</li>
<li>他人になりすますこと、他人の情報を無断で載せること。</li>
<li>アプリやサーバーを壊す行為、不正なアクセス、大量の自動アクセス。</li>
</ul>
<p>これらに当たる場合、予告なく掲載を止めたり、アカウントを停止したりすることがあります。停止の理由と期間はログイン画面に表示されます。</p>` },
        { id: 'information', heading: '情報の正確さ', html: `<p>求人の内容は各会社が載せたものです。在留資格（特定技能など）や免許の切り替えについての情報は一般的な案内であり、法律上の助言ではありません。大切な判断の前には、出入国在留管理庁、運輸支局、行政書士などに確認してください。</p>` },
        { id: 'liability', heading: '責任', html: `<p>Tenvo はサービスを続けられるよう努めますが、中断や誤りがないことは約束できません。法律で認められる範囲で、会社と応募者の間の争いや、外部サービスの内容について責任を負いません。ただし、Tenvo の故意または重大な過失による損害は、この限りではありません。</p>` },
        { id: 'changes', heading: '規約の変更と準拠法', html: `<p>規約を変えるときは、このページとアプリの中で事前にお知らせします。この規約には日本の法律が適用されます。ご質問は {{support}} へどうぞ。</p>` },
      ],
    },
    uz: {
      lead: `<p class="lead">Bu shartlar Tenvo ilovasi va veb-saytidan foydalanish qoidalaridir. Foydalanishni boshlaganingizda ularga rozi boʻlgan hisoblanasiz.</p>`,
      sections: [
        { id: 'service', heading: 'Tenvo nimani taqdim etadi', html: `<p>Tenvo ish va haydovchilik maktablari haqidagi maʼlumotlarni, arizalarni yetkazishni, rezyume tuzishni, yoʻnalish koʻrsatishni, yapon tilini oʻrganishni hamda kompaniya va agentliklar uchun ish oynasini taqdim etadi. Tenvo ish beruvchi ham, bandlik agentligi ham emas: mehnat shartnomasi nomzod bilan kompaniya oʻrtasida tuziladi.</p>` },
        { id: 'fees', heading: 'Toʻlovlar', html: `<ul>
<li>Ish qidiruvchilar uchun foydalanish bepul (¥0). Tenvo ish qidiruvchilardan hech qanday toʻlov olmaydi.</li>
<li>Kompaniya va maktablarni roʻyxatdan oʻtkazish, ish va kurs eʼlonlarini joylash hozircha bepul (¥0). Pullik tarifga avtomatik oʻtish yoʻq.</li>
<li>Agentliklarning vositachilik va qoʻllab-quvvatlash haqlari ishga oluvchi kompaniya bilan toʻgʻridan-toʻgʻri hisob-kitob qilinadi. Nomzoddan toʻlov olish qatʼiyan taqiqlanadi.</li>
<li>Internet xarajatlarini foydalanuvchi oʻzi qoplaydi.</li>
</ul>` },
        { id: 'account', heading: 'Hisob', html: `<ul>
<li>Haqiqiy maʼlumotlar bilan roʻyxatdan oʻting va parolingizni hech kimga aytmang.</li>
<li>Har kim faqat oʻz hisobidan foydalansin.</li>
<li>Kompaniya va agentliklar korporativ raqam hamda ruxsatnoma yoki roʻyxat raqamini toʻgʻri kiritishi kerak. Tenvo tekshirish uchun hujjat soʻrashi mumkin.</li>
</ul>` },
        { id: 'rules', heading: 'Nimalar taqiqlangan', html: `<ul>
<li>Soxta eʼlonlar, haqiqatdan farq qiladigan maosh yoki shartlar.</li>
<li>Millat, jins, din va boshqa belgilar boʻyicha kamsitish.</li>
<li>Ish qidiruvchidan haq olish, pasport yoki yashash kartasini olib qoʻyish.</li>
<li>Boshqa shaxs nomidan harakat qilish, boshqalarning maʼlumotini ruxsatsiz joylash.</li>
<li>Ilova yoki serverga zarar yetkazish, ruxsatsiz kirish, ommaviy avtomatik soʻrovlar.</li>
</ul>
<p>Bunday hollarda eʼlonni ogohlantirmasdan olib tashlashimiz yoki hisobni toʻxtatishimiz mumkin. Toʻxtatish sababi va muddati kirish oynasida koʻrsatiladi.</p>` },
        { id: 'information', heading: 'Maʼlumotlarning aniqligi', html: `<p>Ish eʼlonlarini kompaniyalarning oʻzi joylaydi. Yashash maqomi (masalan, maxsus malakali ishchi) va guvohnomani almashtirish haqidagi maʼlumotlar umumiy yoʻl-yoʻriq boʻlib, yuridik maslahat emas. Muhim qarordan oldin Immigratsiya xizmati, transport boshqarmasi yoki maʼmuriy huquqshunos bilan aniqlashtiring.</p>` },
        { id: 'liability', heading: 'Javobgarlik', html: `<p>Tenvo xizmat uzluksiz ishlashi uchun harakat qiladi, lekin uzilishlar yoki xatolar boʻlmasligini vaʼda qila olmaydi. Qonun ruxsat bergan darajada kompaniya va nomzod oʻrtasidagi nizolar hamda tashqi xizmatlar mazmuni uchun javob bermaymiz. Tenvoning qasddan yoki qoʻpol ehtiyotsizligi tufayli yetgan zarar bundan mustasno.</p>` },
        { id: 'changes', heading: 'Shartlarning oʻzgarishi va qoʻllaniladigan huquq', html: `<p>Shartlar oʻzgarsa, bu sahifada va ilovada oldindan xabar beramiz. Bu shartlarga Yaponiya qonunlari qoʻllaniladi. Savollar uchun: {{support}}.</p>` },
      ],
    },
    en: {
      lead: `<p class="lead">These terms are the agreement for using the Tenvo app and web site. By starting to use them you accept these terms.</p>`,
      sections: [
        { id: 'service', heading: 'What Tenvo provides', html: `<p>Tenvo provides information on jobs and driving schools, passes on applications, helps you write a resume, plans routes, teaches Japanese, and gives companies and agencies a workspace. Tenvo is neither an employer nor an employment agency: the employment contract is made between the applicant and the company.</p>` },
        { id: 'fees', heading: 'Fees', html: `<ul>
<li>Job seekers pay nothing (¥0). Tenvo never takes a fee from a job seeker.</li>
<li>Registering a company or school and posting jobs and courses is free (¥0) at present. Nothing turns into a paid plan automatically.</li>
<li>Agencies settle their placement and support fees directly with the hiring company. Charging candidates any fee is prohibited.</li>
<li>Your own internet costs are yours to bear.</li>
</ul>` },
        { id: 'account', heading: 'Your account', html: `<ul>
<li>Register with true information and tell nobody your password.</li>
<li>Use only your own account.</li>
<li>Companies and agencies must enter their corporate number and permit or registration number correctly. Tenvo may ask for documents to verify them.</li>
</ul>` },
        { id: 'rules', heading: 'What is not allowed', html: `<ul>
<li>False advertisements, or pay and conditions that differ from reality.</li>
<li>Discrimination by nationality, sex, religion or the like.</li>
<li>Taking fees from job seekers, or keeping their passport or residence card.</li>
<li>Pretending to be someone else, or posting other people's data without permission.</li>
<li>Harming the app or the servers, unauthorised access, mass automated requests.</li>
</ul>
<p>In these cases we may take a listing down or suspend an account without notice. The reason and the length of a suspension are shown on the sign-in screen.</p>` },
        { id: 'information', heading: 'Accuracy of information', html: `<p>Job advertisements are written by the companies. Information on residence status (such as Specified Skilled Worker) and on converting a driving licence is general guidance, not legal advice. Before an important decision, check with the Immigration Services Agency, the transport bureau or an administrative scrivener.</p>` },
        { id: 'liability', heading: 'Liability', html: `<p>Tenvo works to keep the service running but cannot promise it will be free of interruptions or errors. As far as the law allows, we are not liable for disputes between companies and applicants or for the content of outside services. This does not apply to damage caused by Tenvo's intent or gross negligence.</p>` },
        { id: 'changes', heading: 'Changes and governing law', html: `<p>When these terms change, we announce it in advance on this page and in the app. These terms are governed by the laws of Japan. Questions: {{support}}.</p>` },
      ],
    },
    ru: {
      lead: `<p class="lead">Эти условия — правила пользования приложением и сайтом Tenvo. Начиная ими пользоваться, вы принимаете эти условия.</p>`,
      sections: [
        { id: 'service', heading: 'Что предоставляет Tenvo', html: `<p>Tenvo даёт сведения о вакансиях и автошколах, передаёт отклики, помогает составить резюме, строит маршруты, учит японскому языку и предоставляет рабочее пространство компаниям и агентствам. Tenvo не является ни работодателем, ни кадровым агентством: трудовой договор заключается между кандидатом и компанией.</p>` },
        { id: 'fees', heading: 'Оплата', html: `<ul>
<li>Для соискателей всё бесплатно (¥0). Tenvo никогда не берёт плату с соискателей.</li>
<li>Регистрация компаний и автошкол и публикация вакансий и курсов сейчас бесплатны (¥0). Автоматического перехода на платный тариф нет.</li>
<li>Агентства рассчитываются за подбор и сопровождение напрямую с компанией-работодателем. Брать плату с кандидатов запрещено.</li>
<li>Расходы на интернет несёт сам пользователь.</li>
</ul>` },
        { id: 'account', heading: 'Аккаунт', html: `<ul>
<li>Регистрируйтесь с настоящими данными и никому не сообщайте пароль.</li>
<li>Пользуйтесь только своим аккаунтом.</li>
<li>Компании и агентства должны правильно указать корпоративный номер и номер лицензии или регистрации. Tenvo может запросить документы для проверки.</li>
</ul>` },
        { id: 'rules', heading: 'Что запрещено', html: `<ul>
<li>Ложные объявления, зарплата и условия, не соответствующие действительности.</li>
<li>Дискриминация по национальности, полу, религии и другим признакам.</li>
<li>Плата с соискателей, удержание паспорта или карты резидента.</li>
<li>Выдавать себя за другого человека, публиковать чужие данные без разрешения.</li>
<li>Вред приложению или серверам, несанкционированный доступ, массовые автоматические запросы.</li>
</ul>
<p>В таких случаях мы можем без предупреждения снять объявление или заблокировать аккаунт. Причина и срок блокировки показываются на экране входа.</p>` },
        { id: 'information', heading: 'Точность сведений', html: `<p>Объявления о работе пишут сами компании. Сведения о статусе пребывания (например, «особо квалифицированный работник») и об обмене водительского удостоверения — общие пояснения, а не юридическая консультация. Перед важным решением уточните в Иммиграционной службе, транспортном управлении или у административного юриста.</p>` },
        { id: 'liability', heading: 'Ответственность', html: `<p>Tenvo старается обеспечить бесперебойную работу сервиса, но не может обещать отсутствие перерывов или ошибок. В пределах, допускаемых законом, мы не отвечаем за споры между компаниями и кандидатами и за содержание внешних сервисов. Это не касается вреда, причинённого умышленно или по грубой неосторожности Tenvo.</p>` },
        { id: 'changes', heading: 'Изменения и применимое право', html: `<p>Об изменении условий мы заранее сообщаем на этой странице и в приложении. К этим условиям применяется право Японии. Вопросы: {{support}}.</p>` },
      ],
    },
    zh: {
      lead: `<p class="lead">本条款是使用 Tenvo 应用和网站的约定。开始使用即表示您接受本条款。</p>`,
      sections: [
        { id: 'service', heading: 'Tenvo 提供的服务', html: `<p>Tenvo 提供招聘和驾校信息、转交申请、制作简历、路线规划、日语学习，以及面向公司和中介机构的工作区。Tenvo 既不是雇主，也不是职业介绍机构：劳动合同由求职者与公司直接签订。</p>` },
        { id: 'fees', heading: '费用', html: `<ul>
<li>求职者免费使用（0 日元）。Tenvo 从不向求职者收取任何费用。</li>
<li>公司和驾校注册以及发布招聘和课程目前免费（0 日元），不会自动转为付费方案。</li>
<li>中介机构的介绍费和支援费由其与招聘公司直接结算。严禁向求职者收取任何费用。</li>
<li>上网费用由用户自行承担。</li>
</ul>` },
        { id: 'account', heading: '账户', html: `<ul>
<li>请使用真实信息注册，不要把密码告诉任何人。</li>
<li>只使用您本人的账户。</li>
<li>公司和中介机构须正确填写法人编号以及许可证或登记编号。Tenvo 可能要求提供文件进行核实。</li>
</ul>` },
        { id: 'rules', heading: '禁止的行为', html: `<ul>
<li>虚假招聘，或工资、条件与实际不符。</li>
<li>基于国籍、性别、宗教等的歧视。</li>
<li>向求职者收费，扣留护照或在留卡。</li>
<li>冒充他人，未经许可发布他人信息。</li>
<li>破坏应用或服务器、未经授权的访问、大量自动请求。</li>
</ul>
<p>出现上述情况时，我们可能不经通知下架信息或停用账户。停用的原因和期限会显示在登录界面。</p>` },
        { id: 'information', heading: '信息的准确性', html: `<p>招聘信息由各公司发布。关于在留资格（如特定技能）和驾照转换的信息属于一般性说明，并非法律意见。做出重要决定之前，请向出入国在留管理厅、运输支局或行政书士确认。</p>` },
        { id: 'liability', heading: '责任', html: `<p>Tenvo 努力保持服务正常运行，但无法保证不会中断或出错。在法律允许的范围内，我们不对公司与求职者之间的纠纷以及外部服务的内容承担责任。因 Tenvo 故意或重大过失造成的损害不在此限。</p>` },
        { id: 'changes', heading: '条款变更与适用法律', html: `<p>条款变更时，我们会事先在本页和应用中通知。本条款适用日本法律。如有疑问：{{support}}。</p>` },
      ],
    },
    vi: {
      lead: `<p class="lead">Các điều khoản này là thỏa thuận khi sử dụng ứng dụng và trang web Tenvo. Khi bắt đầu sử dụng, bạn đồng ý với các điều khoản này.</p>`,
      sections: [
        { id: 'service', heading: 'Tenvo cung cấp gì', html: `<p>Tenvo cung cấp thông tin việc làm và trường lái xe, chuyển đơn ứng tuyển, giúp viết sơ yếu lý lịch, lập lộ trình, dạy tiếng Nhật và cung cấp không gian làm việc cho công ty và tổ chức giới thiệu. Tenvo không phải là chủ sử dụng lao động hay công ty giới thiệu việc làm: hợp đồng lao động được ký giữa người ứng tuyển và công ty.</p>` },
        { id: 'fees', heading: 'Phí', html: `<ul>
<li>Người tìm việc dùng miễn phí (¥0). Tenvo không bao giờ thu phí của người tìm việc.</li>
<li>Việc đăng ký công ty, trường lái và đăng tin tuyển dụng, khóa học hiện miễn phí (¥0). Không có việc tự động chuyển sang gói trả phí.</li>
<li>Tổ chức giới thiệu thanh toán phí giới thiệu và hỗ trợ trực tiếp với công ty tuyển dụng. Nghiêm cấm thu bất kỳ khoản phí nào từ ứng viên.</li>
<li>Chi phí internet do người dùng tự chịu.</li>
</ul>` },
        { id: 'account', heading: 'Tài khoản', html: `<ul>
<li>Hãy đăng ký bằng thông tin thật và không cho ai biết mật khẩu.</li>
<li>Chỉ dùng tài khoản của chính bạn.</li>
<li>Công ty và tổ chức giới thiệu phải nhập đúng mã số doanh nghiệp và số giấy phép hoặc số đăng ký. Tenvo có thể yêu cầu giấy tờ để xác minh.</li>
</ul>` },
        { id: 'rules', heading: 'Những điều bị cấm', html: `<ul>
<li>Tin tuyển dụng giả, lương hoặc điều kiện khác với thực tế.</li>
<li>Phân biệt đối xử vì quốc tịch, giới tính, tôn giáo hay lý do tương tự.</li>
<li>Thu phí của người tìm việc, giữ hộ chiếu hoặc thẻ cư trú.</li>
<li>Mạo danh người khác, đăng thông tin của người khác khi chưa được phép.</li>
<li>Phá hoại ứng dụng hoặc máy chủ, truy cập trái phép, gửi yêu cầu tự động hàng loạt.</li>
</ul>
<p>Trong những trường hợp này, chúng tôi có thể gỡ tin hoặc tạm khóa tài khoản mà không báo trước. Lý do và thời hạn khóa được hiển thị ở màn hình đăng nhập.</p>` },
        { id: 'information', heading: 'Độ chính xác của thông tin', html: `<p>Tin tuyển dụng do các công ty tự viết. Thông tin về tư cách lưu trú (như Kỹ năng đặc định) và đổi bằng lái chỉ là hướng dẫn chung, không phải tư vấn pháp lý. Trước khi quyết định điều quan trọng, hãy hỏi Cục Quản lý Xuất nhập cảnh, Sở Giao thông vận tải hoặc chuyên viên thủ tục hành chính (gyoseishoshi).</p>` },
        { id: 'liability', heading: 'Trách nhiệm', html: `<p>Tenvo cố gắng duy trì dịch vụ nhưng không thể hứa sẽ không có gián đoạn hay lỗi. Trong phạm vi pháp luật cho phép, chúng tôi không chịu trách nhiệm về tranh chấp giữa công ty và người ứng tuyển hay về nội dung của dịch vụ bên ngoài. Điều này không áp dụng cho thiệt hại do Tenvo cố ý hoặc sơ suất nghiêm trọng gây ra.</p>` },
        { id: 'changes', heading: 'Thay đổi và luật áp dụng', html: `<p>Khi thay đổi điều khoản, chúng tôi sẽ thông báo trước trên trang này và trong ứng dụng. Các điều khoản này tuân theo luật pháp Nhật Bản. Câu hỏi: {{support}}.</p>` },
      ],
    },
    ne: {
      lead: `<p class="lead">यी सर्तहरू Tenvo एप र वेबसाइट प्रयोग गर्ने सम्झौता हुन्। प्रयोग सुरु गरेपछि तपाईंले यी सर्त स्वीकार गर्नुभएको मानिन्छ।</p>`,
      sections: [
        { id: 'service', heading: 'Tenvo ले के दिन्छ', html: `<p>Tenvo ले जागिर र ड्राइभिङ स्कूलको जानकारी, आवेदन पुर्‍याउने काम, बायोडाटा बनाउन सहयोग, बाटो योजना, जापानी भाषा सिकाइ, र कम्पनी तथा एजेन्सीका लागि कार्यक्षेत्र दिन्छ। Tenvo रोजगारदाता वा रोजगार एजेन्सी होइन: रोजगार सम्झौता आवेदक र कम्पनीबीच हुन्छ।</p>` },
        { id: 'fees', heading: 'शुल्क', html: `<ul>
<li>जागिर खोज्नेहरूका लागि निःशुल्क (¥0)। Tenvo ले जागिर खोज्नेबाट कहिल्यै शुल्क लिँदैन।</li>
<li>कम्पनी र स्कूल दर्ता तथा जागिर र कोर्सका विज्ञापन हाल निःशुल्क (¥0) छन्। आफैँ सशुल्क योजनामा बदलिने कुरा छैन।</li>
<li>एजेन्सीहरूले आफ्नो नियुक्ति र सहायता शुल्क काममा राख्ने कम्पनीसँग सिधै मिलाउँछन्। उम्मेदवारबाट कुनै शुल्क लिन कडाइका साथ निषेध छ।</li>
<li>इन्टरनेटको खर्च प्रयोगकर्ता आफैँले बेहोर्नुपर्छ।</li>
</ul>` },
        { id: 'account', heading: 'तपाईंको खाता', html: `<ul>
<li>साँचो जानकारीले दर्ता गर्नुहोस् र आफ्नो पासवर्ड कसैलाई नभन्नुहोस्।</li>
<li>आफ्नो खाता मात्र प्रयोग गर्नुहोस्।</li>
<li>कम्पनी र एजेन्सीले कर्पोरेट नम्बर र अनुमति वा दर्ता नम्बर ठीकसँग लेख्नुपर्छ। Tenvo ले जाँचका लागि कागजात माग्न सक्छ।</li>
</ul>` },
        { id: 'rules', heading: 'के गर्न पाइँदैन', html: `<ul>
<li>झुटा विज्ञापन, वा वास्तविकताभन्दा फरक तलब र सर्त।</li>
<li>राष्ट्रियता, लिङ्ग, धर्म आदिका आधारमा भेदभाव।</li>
<li>जागिर खोज्नेबाट शुल्क लिनु, राहदानी वा बसोबास कार्ड राखिदिनु।</li>
<li>अर्कैको नाममा काम गर्नु, अनुमतिबिना अरूको जानकारी राख्नु।</li>
<li>एप वा सर्भरलाई हानि, अनधिकृत पहुँच, ठूलो मात्रामा स्वचालित अनुरोध।</li>
</ul>
<p>यस्तो भएमा हामी बिना सूचना विज्ञापन हटाउन वा खाता निलम्बन गर्न सक्छौँ। निलम्बनको कारण र अवधि साइन-इन स्क्रिनमा देखाइन्छ।</p>` },
        { id: 'information', heading: 'जानकारीको शुद्धता', html: `<p>जागिरका विज्ञापन कम्पनीहरू आफैँ लेख्छन्। बसोबास स्थिति (जस्तै विशिष्ट सीपयुक्त कामदार) र ड्राइभिङ लाइसेन्स परिवर्तनबारेको जानकारी सामान्य मार्गदर्शन हो, कानुनी सल्लाह होइन। महत्त्वपूर्ण निर्णय गर्नुअघि अध्यागमन सेवा निकाय, यातायात कार्यालय वा प्रशासनिक कानुन विशेषज्ञसँग बुझ्नुहोस्।</p>` },
        { id: 'liability', heading: 'दायित्व', html: `<p>Tenvo सेवा चलिरहोस् भनेर प्रयास गर्छ, तर अवरोध वा त्रुटि नहुने प्रतिज्ञा गर्न सक्दैन। कानुनले दिएसम्म, कम्पनी र आवेदकबीचको विवाद वा बाहिरी सेवाको सामग्रीका लागि हामी जिम्मेवार हुँदैनौँ। Tenvo को जानाजानी वा ठूलो लापरबाहीले भएको हानिमा यो लागू हुँदैन।</p>` },
        { id: 'changes', heading: 'परिवर्तन र लागू कानुन', html: `<p>सर्तहरू बदलिँदा हामी यही पृष्ठ र एपमा पहिले नै सूचना दिन्छौँ। यी सर्तहरूमा जापानको कानुन लागू हुन्छ। प्रश्नका लागि: {{support}}।</p>` },
      ],
    },
  },
};
