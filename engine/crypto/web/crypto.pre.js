// Byte moves between the program's memory and crypto-js word arrays, for the web build's crypto
// (engine/crypto/web/WebCrypto.cpp). crypto-js itself is wrapped into BugSummerCryptoJS.
var BugSummerCrypto = {
  // `len` bytes at `ptr` as a word array (big-endian 32-bit words, as crypto-js keeps them).
  words: function (ptr, len) {
    var words = new Array((len + 3) >>> 2).fill(0);
    for (var i = 0; i < len; i++) words[i >>> 2] |= HEAPU8[ptr + i] << (24 - (i % 4) * 8);
    return BugSummerCryptoJS.lib.WordArray.create(words, len);
  },
  // Writes at most `cap` bytes of a word array to `ptr`; gives the number of bytes it holds.
  write: function (array, ptr, cap) {
    var n = array.sigBytes;
    if (n > cap) return -1;
    for (var i = 0; i < n; i++) HEAPU8[ptr + i] = (array.words[i >>> 2] >>> (24 - (i % 4) * 8)) & 0xff;
    return n;
  },
  hashers: {},
  nextHasher: 1
};
