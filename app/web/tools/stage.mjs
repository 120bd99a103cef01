// Assembles the web site from the game module, the page and the built assets:
//   node stage.mjs --page DIR --module DIR --pictures DIR --picture-manifest FILE
//                  --sounds DIR --font FILE --icons DIR --out DIR
// Sounds are encoded to MP3 (lame) and the font to WOFF2 (woff2_compress), then packed with the
// pictures' SVG sources into one file (the format is described in page/pack.js). The service
// worker learns the site's files and a version drawn from their contents.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const kOptions = ['page', 'module', 'pictures', 'picture-manifest', 'sounds', 'font', 'icons', 'out'];
const kPageFiles = ['support.js', 'main.js', 'canvas.js', 'hook.js', 'holdings.js', 'input.js',
                    'pack.js', 'pictures.js', 'sound.js', 'storage.js', 'manifest.webmanifest'];

function fail(message) {
  console.error(`stage: ${message}`);
  process.exit(1);
}

function parse(argv) {
  const options = {};
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    if (!kOptions.includes(name) || i + 1 >= argv.length) fail(`unknown or incomplete option '${argv[i]}'`);
    options[name] = argv[i + 1];
  }
  for (const name of kOptions) if (!options[name]) fail(`--${name} is needed`);
  return options;
}

function run(command, args) {
  const done = spawnSync(command, args, { stdio: ['ignore', 'ignore', 'pipe'] });
  if (done.error) fail(`cannot run ${command}: ${done.error.message}`);
  if (done.status !== 0) fail(`${command} ${args.join(' ')} failed: ${done.stderr}`);
}

function newer(made, source) {
  return fs.existsSync(made) && fs.statSync(made).mtimeMs >= fs.statSync(source).mtimeMs;
}

// name -> file of each clip the sound manifest lists, encoded into the cache directory.
function encodeSounds(soundsDir, cache) {
  const manifest = fs.readFileSync(path.join(soundsDir, 'manifest.txt'), 'utf8');
  const clips = [];
  for (const line of manifest.split('\n')) {
    const [name, file] = line.trim().split(/\s+/);
    if (!name || name.startsWith('#') || !file) continue;
    const wav = path.join(soundsDir, file);
    const mp3 = path.join(cache, `${name}.mp3`);
    // Mono at 48 kbit/s: the game's sounds are simple tones, and the whole set stays small.
    if (!newer(mp3, wav)) run('lame', ['--quiet', '-m', 'm', '-b', '48', wav, mp3]);
    clips.push({ name: `sounds/${name}.mp3`, file: mp3 });
  }
  return { manifest, clips };
}

function encodeFont(font, cache) {
  const ttf = path.join(cache, 'game-font.ttf');
  const woff2 = path.join(cache, 'game-font.woff2');
  if (!newer(woff2, font)) {
    fs.copyFileSync(font, ttf);
    run('woff2_compress', [ttf]);
  }
  return woff2;
}

function writePack(entries, file) {
  const index = [];
  let offset = 0;
  for (const entry of entries) {
    index.push({ name: entry.name, offset, size: entry.bytes.length });
    offset += entry.bytes.length;
  }
  const indexBytes = Buffer.from(JSON.stringify(index));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(indexBytes.length);
  fs.writeFileSync(file, Buffer.concat([Buffer.from('TKPACK1\n'), length, indexBytes,
                                        ...entries.map((e) => e.bytes)]));
}

const options = parse(process.argv.slice(2));
const out = path.resolve(options.out);
const staging = `${out}.staging`;
const cache = `${out}.cache`;
fs.rmSync(staging, { recursive: true, force: true });
fs.mkdirSync(path.join(staging, 'icons'), { recursive: true });
fs.mkdirSync(cache, { recursive: true });

for (const file of kPageFiles) fs.copyFileSync(path.join(options.page, file), path.join(staging, file));
for (const file of ['tiny-kitchen.js', 'tiny-kitchen.wasm'])
  fs.copyFileSync(path.join(options.module, file), path.join(staging, file));
fs.copyFileSync(path.join(options.page, 'icon.svg'), path.join(staging, 'icons', 'icon.svg'));
for (const size of [192, 512]) {
  const icon = `icon-${size}.png`;
  fs.copyFileSync(path.join(options.icons, icon), path.join(staging, 'icons', icon));
}

const entries = [];
const pictureManifest = fs.readFileSync(options['picture-manifest']);
entries.push({ name: 'pictures/manifest.txt', bytes: pictureManifest });
for (const line of pictureManifest.toString('utf8').split('\n')) {
  const [name] = line.trim().split(/\s+/);
  if (!name || name.startsWith('#')) continue;
  const svg = path.join(options.pictures, `${name}.svg`);
  if (!fs.existsSync(svg)) fail(`the picture manifest lists '${name}', but ${svg} is missing`);
  entries.push({ name: `pictures/${name}.svg`, bytes: fs.readFileSync(svg) });
}
const sounds = encodeSounds(options.sounds, cache);
entries.push({ name: 'sounds/manifest.txt', bytes: Buffer.from(sounds.manifest) });
for (const clip of sounds.clips) entries.push({ name: clip.name, bytes: fs.readFileSync(clip.file) });
entries.push({ name: 'fonts/game-font.woff2', bytes: fs.readFileSync(encodeFont(options.font, cache)) });
writePack(entries, path.join(staging, 'tiny-kitchen.pack'));

const size = (file) => fs.statSync(path.join(staging, file)).size;
const page = fs.readFileSync(path.join(options.page, 'index.html'), 'utf8')
  .replace('@TK_DOWNLOAD_BYTES@', String(size('tiny-kitchen.wasm') + size('tiny-kitchen.pack')));
fs.writeFileSync(path.join(staging, 'index.html'), page);

const files = [];
const walk = (dir) => {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(full);
    else files.push(path.relative(staging, full).split(path.sep).join('/'));
  }
};
walk(staging);
const hash = createHash('sha256');
for (const file of files) hash.update(file).update(fs.readFileSync(path.join(staging, file)));
const version = hash.digest('hex').slice(0, 16);
const worker = fs.readFileSync(path.join(options.page, 'sw.js'), 'utf8')
  .replace('@TK_VERSION@', version)
  .replace('@TK_FILES@', JSON.stringify(['./', ...files]));
fs.writeFileSync(path.join(staging, 'sw.js'), worker);

fs.rmSync(out, { recursive: true, force: true });
fs.renameSync(staging, out);
console.log(`stage: the site (version ${version}) is in ${out}`);
