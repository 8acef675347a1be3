// English: the reference key set. Every other table carries exactly these keys.
const en = {
  // the kanji and vocabulary studio
  studioKanji: 'Kanji',
  studioVocab: 'Vocabulary',
};

export default en;
