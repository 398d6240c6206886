# The browser build, included from the Makefile.
#   make web         builds the page into $(WEB_BUILD)/page (the content comes from the native
#                    build's generators, in $(BUILD)/content)
#   make web-serve   serves the page on http://127.0.0.1:$(WEB_PORT)/; WEB_LAN=1 serves it to the
#                    local network too, for a phone on the same network
#   make web-test    runs the browser test (tests/web) against the built page
#   make web-bench   measures a first visit (bench/web/measure.mjs)
#   make web-setup   installs the browser test's playwright-core from npm (tests/web/node_modules)
# The Debian packages the web build and its test need join the Makefile's PACKAGES, so `make setup`
# installs them: include this file after PACKAGES is set.
WEB_BUILD ?= build-web
JOBS ?= $(shell nproc)
WEB_PORT ?= 8080
WEB_LAN ?=
WEB_BIND = $(if $(WEB_LAN),0.0.0.0,127.0.0.1)
PACKAGES += emscripten node-acorn terser chromium webp zopfli brotli fonttools python3
# Debian's emscripten runs its JavaScript optimiser with Node.js and Debian's acorn, and terser
# finds its own modules there too.
WEB_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: web web-serve web-test web-setup web-bench

web-setup:
	@[ -d tests/web/node_modules/playwright-core ] || npm ci --prefix tests/web --no-audit --no-fund

# A build folder configured from another source folder (the browser build was once a project of its
# own in web/, or the checkout moved) is configured anew rather than refused.
fresh_cache = grep -qs '^CMAKE_HOME_DIRECTORY:INTERNAL=$(CURDIR)$$' $(1)/CMakeCache.txt || \
	rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles

web: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) $(WERROR)
	cmake --build $(BUILD) -j $(JOBS) --target content_assets content_files
	@$(call fresh_cache,$(WEB_BUILD))
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DSPOTDIFF_CONTENT_DIR=$(abspath $(BUILD))/content \
	    $(WERROR)
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

web-serve: web
	@echo "Serving $(WEB_BUILD)/page on http://$(WEB_BIND):$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind $(WEB_BIND) --directory $(WEB_BUILD)/page

web-test: web
	SPOTDIFF_WEB_PAGE=$(abspath $(WEB_BUILD))/page node tests/web/run.mjs

web-bench: web
	SPOTDIFF_WEB_PAGE=$(abspath $(WEB_BUILD))/page node bench/web/measure.mjs
