import { defineConfig } from 'vitest/config';

// Build-time values for logic tests: the release origins, as a release build would see them.
const testBuildConfig = {
  makerDomain: 'tenvo.jp',
  apiOrigin: 'https://api.tenvo.jp',
  webOrigin: 'https://tenvo.jp',
  services: {},
  errorReportUrl: '',
  updatePublicKey: '',
};

export default defineConfig({
  define: {
    __TENVO_BUILD_CONFIG__: JSON.stringify(testBuildConfig),
    __TENVO_BUILD_ID__: JSON.stringify('0123456789ab'),
    __TENVO_APP_VERSION__: JSON.stringify('0.0.0-test'),
    __TENVO_DEFAULT_API_ORIGIN__: JSON.stringify(testBuildConfig.apiOrigin),
    __TENVO_RELEASE_BUILD__: 'true',
  },
  test: {
    include: ['**/__tests__/**/*.test.ts', '**/__tests__/**/*.test.tsx'],
    exclude: ['node_modules/**', 'dist/**'],
    environment: 'node',
    setupFiles: ['tests/support/allMessages.ts'],
  },
});
