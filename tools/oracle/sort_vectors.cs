// Writes golden vectors of the runtime's Array.Sort(T[], Comparison<T>) (the
// introspective sort the backend's Array.Sort and List.Sort reach) for
// sim/values/intro_sort.h. Elements carry a key and their starting index; the
// comparison looks at keys only, so the output order of ties is the
// runtime's. One line per case: <keys> <indices in sorted order>, both comma
// separated. Inputs are made at run time from a seeded generator. The first
// line, starting with '#', names the runtime and the generator's seed.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;

class SortVectors {
  struct Item { public int Key; public int Index; }

  const ulong Seed = 0xDA942042E4DD58B5UL;
  static ulong state = Seed;
  static ulong NextU64() {
    state ^= state << 13; state ^= state >> 7; state ^= state << 17;
    return state;
  }
  static int NextInt(int n) { return (int)(NextU64() % (ulong)n); }

  static StreamWriter o;

  static void Emit(int[] keys) {
    var items = new Item[keys.Length];
    for (int i = 0; i < keys.Length; i++) items[i] = new Item { Key = keys[i], Index = i };
    var list = new List<Item>(items);
    Array.Sort(items, (a, b) => a.Key.CompareTo(b.Key));
    list.Sort((a, b) => a.Key.CompareTo(b.Key));
    for (int i = 0; i < items.Length; i++) {
      if (items[i].Index != list[i].Index) throw new Exception("List.Sort and Array.Sort differ");
    }
    o.WriteLine(string.Join(",", keys) + " " + string.Join(",", items.Select(x => x.Index)));
  }

  // McIlroy's adversary: keys decided lazily during the sort so that the
  // partitions stay lopsided and the depth limit hands over to heapsort.
  // Keys never decided stay equal ("gas").
  static int[] Adversary(int n) {
    int[] val = new int[n];
    int gas = n, solid = 0, candidate = 0;
    for (int i = 0; i < n; i++) val[i] = gas;
    var ids = new int[n];
    for (int i = 0; i < n; i++) ids[i] = i;
    Array.Sort(ids, (x, y) => {
      if (val[x] == gas && val[y] == gas) {
        if (x == candidate) val[x] = solid++; else val[y] = solid++;
      }
      if (val[x] == gas) candidate = x; else if (val[y] == gas) candidate = y;
      return val[x].CompareTo(val[y]);
    });
    return val;
  }

  static void Main(string[] args) {
    o = new StreamWriter(args[0]);
    o.NewLine = "\n";
    o.WriteLine(OracleHeader.Line("0x" + Seed.ToString("X")));
    for (int n = 0; n <= 40; n++) Emit(new int[n]);
    Emit(new[] { 1, 1, 0 });
    for (int c = 0; c < 400; c++) {
      int n = 1 + NextInt(c < 200 ? 40 : 200);
      int distinct = 1 + NextInt(NextInt(3) == 0 ? 50 : 5);
      var keys = new int[n];
      for (int i = 0; i < n; i++) keys[i] = NextInt(distinct);
      if (NextInt(5) == 0) Array.Sort(keys);
      if (NextInt(7) == 0) Array.Reverse(keys);
      Emit(keys);
    }
    for (int c = 0; c < 40; c++) {
      int n = 20 + NextInt(180);
      int[] keys = Adversary(n);
      int coarse = 1 + NextInt(3);
      if (c % 2 == 1) keys = keys.Select(k => k / (coarse + 1)).ToArray();
      Emit(keys);
    }
    o.Close();
  }
}
