import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.jf.dexlib2.AccessFlags;
import org.jf.dexlib2.DexFileFactory;
import org.jf.dexlib2.Opcode;
import org.jf.dexlib2.Opcodes;
import org.jf.dexlib2.ReferenceType;
import org.jf.dexlib2.iface.Annotation;
import org.jf.dexlib2.iface.ClassDef;
import org.jf.dexlib2.iface.DexFile;
import org.jf.dexlib2.iface.ExceptionHandler;
import org.jf.dexlib2.iface.MethodImplementation;
import org.jf.dexlib2.iface.TryBlock;
import org.jf.dexlib2.iface.instruction.Instruction;
import org.jf.dexlib2.iface.instruction.ReferenceInstruction;
import org.jf.dexlib2.iface.reference.FieldReference;
import org.jf.dexlib2.iface.reference.MethodReference;
import org.jf.dexlib2.iface.reference.Reference;
import org.jf.dexlib2.iface.reference.TypeReference;

// The shell's type check: what Android's verifier and linker would refuse on a device, found on
// a machine that has neither.
//   java -cp STUBS:SHELL_JAR:DEXLIB2... ShellCheck classes.dex ACTIVITY_CLASS
// STUBS are compiled stubs of the Android classes the shell uses (their real signatures),
// SHELL_JAR the same dex translated to JVM classes (enjarify). It checks that
//   1. every class, method and field the dex names exists among the stubs, the JDK and the shell,
//      with the same parameter and result types, static exactly when the instruction says so,
//      and an interface exactly for invoke-interface: a mistyped call fails here;
//   2. every public or protected method of the shell overrides one of its supertypes (a misspelt
//      onBackPresed would never be called) or is marked @JavascriptInterface, kept at run time,
//      for the page; and no abstract method is left unimplemented;
//   3. the manifest's activity is a public Activity with a public constructor of no arguments;
//   4. the translated classes pass the JVM's verifier against the stubs: a register of the wrong
//      type handed to a call or returned fails there.
public final class ShellCheck {
  private static final String kShellPackage = "com.tinykitchen.game.";
  private static final String kBridgeAnnotation = "Landroid/webkit/JavascriptInterface;";
  private static final int kRuntimeVisibility = 1;

  private final ClassLoader loader;
  private final List<String> problems = new ArrayList<>();

  private ShellCheck(ClassLoader loader) {
    this.loader = loader;
  }

  public static void main(String[] args) throws Exception {
    if (args.length != 2) {
      System.err.println("usage: ShellCheck classes.dex ACTIVITY_CLASS");
      System.exit(2);
    }
    DexFile dex = DexFileFactory.loadDexFile(args[0], Opcodes.forApi(24));
    ShellCheck check = new ShellCheck(ShellCheck.class.getClassLoader());
    int references = 0;
    try {
      for (ClassDef shellClass : dex.getClasses()) references += check.checkClass(shellClass);
      check.checkActivity(args[1]);
      check.verifyOnJvm(dex);
    } catch (LinkageError e) {
      // Reflection on a class links it, so the verifier may speak before verifyOnJvm does.
      check.problems.add("the JVM's verifier refuses the shell: " + e);
    }
    if (!check.problems.isEmpty()) {
      for (String problem : check.problems) System.err.println("ShellCheck: " + problem);
      System.exit(1);
    }
    System.out.println("ShellCheck: " + dex.getClasses().size() + " classes, " + references
                       + " references resolved; every public method overrides or is for the page");
  }

  // --- 1. references ---

  private int checkClass(ClassDef shellClass) {
    String where = shellClass.getType();
    if (!binaryName(where).startsWith(kShellPackage)) {
      problems.add(where + " is outside the shell's package " + kShellPackage);
    }
    int references = 0;
    resolveType(shellClass.getSuperclass(), where);
    for (String type : shellClass.getInterfaces()) resolveType(type, where);
    for (org.jf.dexlib2.iface.Method method : shellClass.getMethods()) {
      String at = where + "->" + method.getName();
      checkOverride(shellClass, method, at);
      MethodImplementation code = method.getImplementation();
      if (code == null) continue;
      for (Instruction instruction : code.getInstructions()) {
        if (!(instruction instanceof ReferenceInstruction)) continue;
        ++references;
        checkReference(instruction.getOpcode(), ((ReferenceInstruction) instruction).getReference(), at);
      }
      for (TryBlock<? extends ExceptionHandler> block : code.getTryBlocks()) {
        for (ExceptionHandler handler : block.getExceptionHandlers()) {
          if (handler.getExceptionType() != null) resolveType(handler.getExceptionType(), at);
        }
      }
    }
    Class<?> translated = resolveType(where, where);
    if (translated != null) checkNothingAbstractLeft(translated, where);
    return references;
  }

  private void checkReference(Opcode opcode, Reference reference, String at) {
    switch (opcode.referenceType) {
      case ReferenceType.METHOD:
        checkMethod(opcode, (MethodReference) reference, at);
        break;
      case ReferenceType.FIELD:
        checkField(opcode, (FieldReference) reference, at);
        break;
      case ReferenceType.TYPE:
        resolveType(((TypeReference) reference).getType(), at);
        break;
      default:
        break;
    }
  }

  private void checkMethod(Opcode opcode, MethodReference reference, String at) {
    String name = describe(reference);
    Class<?> owner = resolveType(reference.getDefiningClass(), at);
    if (owner == null) return;
    Class<?>[] parameters = resolveTypes(reference.getParameterTypes(), at);
    Class<?> result = resolveType(reference.getReturnType(), at);
    if (parameters == null || result == null) return;
    boolean isInterfaceCall = opcode == Opcode.INVOKE_INTERFACE || opcode == Opcode.INVOKE_INTERFACE_RANGE;
    boolean isStaticCall = opcode == Opcode.INVOKE_STATIC || opcode == Opcode.INVOKE_STATIC_RANGE;
    if (isInterfaceCall != owner.isInterface()) {
      problems.add(at + ": " + opcode.name + " of " + name + ", but " + owner.getName()
                   + (owner.isInterface() ? " is an interface" : " is not an interface"));
      return;
    }
    if (reference.getName().equals("<init>")) {
      if (isStaticCall || findConstructor(owner, parameters) == null) {
        problems.add(at + ": no constructor " + name);
      }
      return;
    }
    Method found = findMethod(owner, reference.getName(), parameters);
    if (found == null) {
      problems.add(at + ": no method " + name);
    } else if (found.getReturnType() != result) {
      problems.add(at + ": " + name + " returns " + found.getReturnType().getName());
    } else if (Modifier.isStatic(found.getModifiers()) != isStaticCall) {
      problems.add(at + ": " + opcode.name + " of " + name + ", which is "
                   + (isStaticCall ? "not static" : "static"));
    }
  }

  private void checkField(Opcode opcode, FieldReference reference, String at) {
    Class<?> owner = resolveType(reference.getDefiningClass(), at);
    Class<?> type = resolveType(reference.getType(), at);
    if (owner == null || type == null) return;
    String name = reference.getDefiningClass() + "->" + reference.getName() + ":" + reference.getType();
    Field found = findField(owner, reference.getName());
    boolean isStaticAccess = opcode.name.startsWith("sget") || opcode.name.startsWith("sput");
    if (found == null || found.getType() != type) {
      problems.add(at + ": no field " + name);
    } else if (Modifier.isStatic(found.getModifiers()) != isStaticAccess) {
      problems.add(at + ": " + opcode.name + " of " + name);
    }
  }

  // --- 2. overrides and what the page calls ---

  private void checkOverride(ClassDef shellClass, org.jf.dexlib2.iface.Method method, String at) {
    int flags = method.getAccessFlags();
    boolean forPage = false;
    for (Annotation annotation : method.getAnnotations()) {
      if (!annotation.getType().equals(kBridgeAnnotation)) continue;
      forPage = true;
      if (annotation.getVisibility() != kRuntimeVisibility) {
        problems.add(at + ": @JavascriptInterface must be kept at run time (.annotation runtime)");
      }
      if ((flags & AccessFlags.PUBLIC.getValue()) == 0) problems.add(at + ": the page sees only public methods");
    }
    boolean visible = (flags & (AccessFlags.PUBLIC.getValue() | AccessFlags.PROTECTED.getValue())) != 0;
    boolean isStatic = (flags & AccessFlags.STATIC.getValue()) != 0;
    if (!visible || isStatic || forPage || method.getName().startsWith("<")) return;
    Class<?> superclass = resolveType(shellClass.getSuperclass(), at);
    Class<?>[] parameters = resolveTypes(method.getParameterTypes(), at);
    if (superclass == null || parameters == null) return;
    boolean overrides = findMethod(superclass, method.getName(), parameters) != null;
    for (String type : shellClass.getInterfaces()) {
      Class<?> face = resolveType(type, at);
      overrides |= face != null && findMethod(face, method.getName(), parameters) != null;
    }
    if (!overrides) {
      problems.add(at + Arrays.toString(parameters) + " overrides nothing and is not @JavascriptInterface: "
                   + "Android would never call it");
    }
  }

  private void checkNothingAbstractLeft(Class<?> shellClass, String where) {
    if (Modifier.isAbstract(shellClass.getModifiers())) return;
    List<Class<?>> supertypes = new ArrayList<>();
    for (Class<?> c = shellClass; c != null; c = c.getSuperclass()) {
      supertypes.add(c);
      collectInterfaces(c, supertypes);
    }
    for (Class<?> type : supertypes) {
      for (Method declared : type.getDeclaredMethods()) {
        if (!Modifier.isAbstract(declared.getModifiers())) continue;
        Method implementation = findMethod(shellClass, declared.getName(), declared.getParameterTypes());
        if (implementation == null || Modifier.isAbstract(implementation.getModifiers())) {
          problems.add(where + " leaves " + type.getName() + "." + declared.getName() + " unimplemented");
        }
      }
    }
  }

  // --- 3. the manifest's activity, and 4. the JVM's verifier ---

  private void checkActivity(String activityName) {
    Class<?> activity = resolveType("L" + activityName.replace('.', '/') + ";", "the manifest");
    if (activity == null) return;
    Class<?> base = resolveType("Landroid/app/Activity;", "the manifest");
    if (base == null || !base.isAssignableFrom(activity) || !Modifier.isPublic(activity.getModifiers())) {
      problems.add(activityName + " is not a public android.app.Activity");
    }
    try {
      if (!Modifier.isPublic(activity.getConstructor().getModifiers())) throw new NoSuchMethodException();
    } catch (NoSuchMethodException e) {
      problems.add(activityName + " has no public constructor of no arguments");
    }
  }

  // Initialising a class links it, and linking verifies it.
  private void verifyOnJvm(DexFile dex) {
    for (ClassDef shellClass : dex.getClasses()) {
      try {
        Class.forName(binaryName(shellClass.getType()), true, loader);
      } catch (ClassNotFoundException | LinkageError e) {
        problems.add("the JVM's verifier refuses " + shellClass.getType() + ": " + e);
      }
    }
  }

  // --- resolution, as the runtime does it ---

  private Class<?> resolveType(String descriptor, String at) {
    try {
      return classOf(descriptor);
    } catch (ClassNotFoundException | LinkageError e) {
      problems.add(at + ": no class " + descriptor + " (" + e + ")");
      return null;
    }
  }

  private Class<?>[] resolveTypes(List<? extends CharSequence> descriptors, String at) {
    Class<?>[] types = new Class<?>[descriptors.size()];
    for (int i = 0; i < types.length; ++i) {
      types[i] = resolveType(descriptors.get(i).toString(), at);
      if (types[i] == null) return null;
    }
    return types;
  }

  private Class<?> classOf(String descriptor) throws ClassNotFoundException {
    switch (descriptor) {
      case "V": return void.class;
      case "Z": return boolean.class;
      case "B": return byte.class;
      case "S": return short.class;
      case "C": return char.class;
      case "I": return int.class;
      case "J": return long.class;
      case "F": return float.class;
      case "D": return double.class;
      default: break;
    }
    if (descriptor.startsWith("[")) return Class.forName(descriptor.replace('/', '.'), false, loader);
    String name = binaryName(descriptor);
    if (!name.startsWith("android.") && !name.startsWith("java.") && !name.startsWith(kShellPackage)) {
      throw new ClassNotFoundException(name + " is neither Android's, the JDK's nor the shell's");
    }
    return Class.forName(name, false, loader);
  }

  private static String binaryName(String descriptor) {
    return descriptor.substring(1, descriptor.length() - 1).replace('/', '.');
  }

  // The class itself, its superclasses, then every interface they take.
  private static Method findMethod(Class<?> owner, String name, Class<?>[] parameters) {
    List<Class<?>> order = new ArrayList<>();
    for (Class<?> c = owner; c != null; c = c.getSuperclass()) order.add(c);
    for (Class<?> c = owner; c != null; c = c.getSuperclass()) collectInterfaces(c, order);
    if (owner.isInterface()) order.add(Object.class);
    for (Class<?> type : order) {
      try {
        return type.getDeclaredMethod(name, parameters);
      } catch (NoSuchMethodException e) {
        // not here
      }
    }
    return null;
  }

  private static java.lang.reflect.Constructor<?> findConstructor(Class<?> owner, Class<?>[] parameters) {
    try {
      return owner.getDeclaredConstructor(parameters);
    } catch (NoSuchMethodException e) {
      return null;
    }
  }

  private static Field findField(Class<?> owner, String name) {
    List<Class<?>> order = new ArrayList<>();
    for (Class<?> c = owner; c != null; c = c.getSuperclass()) {
      order.add(c);
      collectInterfaces(c, order);
    }
    for (Class<?> type : order) {
      try {
        return type.getDeclaredField(name);
      } catch (NoSuchFieldException e) {
        // not here
      }
    }
    return null;
  }

  private static void collectInterfaces(Class<?> type, List<Class<?>> into) {
    for (Class<?> face : type.getInterfaces()) {
      if (!into.contains(face)) into.add(face);
      collectInterfaces(face, into);
    }
  }

  private static String describe(MethodReference reference) {
    return reference.getDefiningClass() + "->" + reference.getName() + "("
           + String.join("", reference.getParameterTypes()) + ")" + reference.getReturnType();
  }
}
