// The first line of every golden vector file: which runtime, of which
// version, on which architecture, and from which generator seed the vectors
// came. The readers skip lines starting with '#'.
using System;
using System.Reflection;
using System.Runtime.InteropServices;

static class OracleHeader {
  static string RuntimeName() {
    Type mono = Type.GetType("Mono.Runtime");
    if (mono != null) {
      MethodInfo name = mono.GetMethod("GetDisplayName", BindingFlags.NonPublic | BindingFlags.Static);
      if (name != null) return "Mono " + name.Invoke(null, null);
    }
    return RuntimeInformation.FrameworkDescription;
  }

  public static string Line(string seed) {
    return "# runtime " + RuntimeName() + "; CLR " + Environment.Version + "; arch " +
           RuntimeInformation.ProcessArchitecture + "; seed " + seed;
  }
}
