// The language chooser, fetched only when it is due.
export { LanguageChooser as default } from '../../core/i18n/LanguageChooser';
