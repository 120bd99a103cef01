// Fetching the game's files with a running count of bytes, and reading the asset pack: one file
// that holds every picture, sound and the font, so the first visit makes few requests.
//
// A pack is "TKPACK1\n", the byte length of its index as a 32-bit little-endian number, the index
// (JSON: [{name, offset, size}], offsets from the end of the index), then the files' bytes.

export async function fetchCounting(url, onBytes) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  if (!response.body || !response.body.getReader) {
    const bytes = new Uint8Array(await response.arrayBuffer());
    onBytes(bytes.length);
    return bytes;
  }
  const reader = response.body.getReader();
  const parts = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    length += value.length;
    onBytes(value.length);
  }
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes;
}

const kMagic = 'TKPACK1\n';

// Map of file name to its bytes (views into the pack).
export function unpack(bytes) {
  const text = new TextDecoder();
  if (bytes.length < kMagic.length + 4 || text.decode(bytes.subarray(0, kMagic.length)) !== kMagic)
    throw new Error('the asset pack is damaged (no pack header)');
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const indexLength = view.getUint32(kMagic.length, true);
  const indexStart = kMagic.length + 4;
  const dataStart = indexStart + indexLength;
  if (dataStart > bytes.length) throw new Error('the asset pack is damaged (index cut short)');
  const index = JSON.parse(text.decode(bytes.subarray(indexStart, dataStart)));
  const files = new Map();
  for (const { name, offset, size } of index) {
    const start = dataStart + offset;
    if (!(offset >= 0 && size >= 0 && start + size <= bytes.length))
      throw new Error(`the asset pack is damaged ('${name}' lies outside it)`);
    files.set(name, bytes.subarray(start, start + size));
  }
  return files;
}
