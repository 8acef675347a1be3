// The language chooser, fetched only when it is due.
export { LanguageChooser as default } from '../../i18n/LanguageChooser';
