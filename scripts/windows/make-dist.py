#!/usr/bin/python3
"""Makes the Windows downloads from a cross build (called by scripts/build-windows).

The portable folder holds parvane.exe and parvane-cli.exe, the Qt plugins of the Qt modules they
link, and every DLL any of these loads: found by walking the import tables (objdump -p) from
the programs and plugins through the library prefix and the compiler's runtime. A DLL that is
in none of those folders must be part of Windows (mingw has an import library for it), or the
walk fails, naming it. The folder is zipped as it is, and the NSIS installer installs the same
files.
"""

import argparse
import re
import shutil
import subprocess
import sys
import zipfile
from pathlib import Path

MINGW = "x86_64-w64-mingw32"
REPO = Path(__file__).resolve().parents[2]

# The plugin folders each Qt module loads from, as Qt's own deployment tool has them; the
# platforms that only tests use are left out.
PLUGIN_FOLDERS = {
    "qt6gui.dll": ["platforms", "imageformats", "iconengines"],
    "qt6widgets.dll": ["styles"],
    "qt6network.dll": ["tls", "networkinformation"],
}
TEST_ONLY_PLUGINS = {"qminimal.dll", "qoffscreen.dll"}


def imports(pe: Path) -> list[str]:
    out = subprocess.run([f"{MINGW}-objdump", "-p", str(pe)], check=True, capture_output=True,
                         text=True).stdout
    return re.findall(r"^\s*DLL Name: (\S+)", out, re.MULTILINE)


def compiler_runtime_folders() -> list[Path]:
    gcc = subprocess.run([f"{MINGW}-g++-posix", "-print-libgcc-file-name"], check=True,
                         capture_output=True, text=True).stdout.strip()
    return [Path(gcc).parent, Path(f"/usr/{MINGW}/lib"), Path(f"/usr/{MINGW}/bin")]


def windows_dll(name: str) -> bool:
    """Part of Windows: mingw carries an import library for it and no DLL."""
    stem = name.lower().removesuffix(".dll")
    lib = Path(f"/usr/{MINGW}/lib")
    return (lib / f"lib{stem}.a").exists() or stem.startswith("api-ms-win-")


def walk(roots: list[Path], folders: list[Path]) -> dict[str, Path]:
    """Every DLL the roots load, directly or not, by lower-case name."""
    found: dict[str, Path] = {}
    index = {}
    for folder in reversed(folders):
        if folder.is_dir():
            for dll in folder.glob("*.dll"):
                index[dll.name.lower()] = dll
    pending = list(roots)
    missing = []
    while pending:
        pe = pending.pop()
        for name in imports(pe):
            key = name.lower()
            if key in found:
                continue
            if key in index:
                found[key] = index[key]
                pending.append(index[key])
            elif not windows_dll(name):
                missing.append(f"{name} (loaded by {pe.name})")
    if missing:
        sys.exit("make-dist: DLLs not found: " + ", ".join(sorted(set(missing))))
    return found


def strip(path: Path) -> None:
    subprocess.run([f"{MINGW}-strip", "--strip-unneeded", str(path)], check=True)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, required=True)
    parser.add_argument("--prefix", type=Path, required=True)
    parser.add_argument("--dist", type=Path, required=True)
    args = parser.parse_args()
    # makensis works in the folder of the .nsi file: every path it is given must be absolute.
    args.build, args.prefix, args.dist = (p.resolve() for p in (args.build, args.prefix, args.dist))

    version = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.+)$",
                        (args.build / "CMakeCache.txt").read_text(), re.MULTILINE).group(1)
    name = f"parvane-{version}-windows-x64"
    stage = args.build / "dist" / name
    shutil.rmtree(stage, ignore_errors=True)
    stage.mkdir(parents=True)

    programs = [args.build / "src/gui/parvane.exe", args.build / "src/cli/parvane-cli.exe"]
    for program in programs:
        shutil.copy2(program, stage)
    folders = [args.prefix / "bin", *compiler_runtime_folders()]
    # The Qt modules the programs load, directly or through another library.
    linked = set(walk([stage / p.name for p in programs], folders))
    plugins = []
    for module in sorted(PLUGIN_FOLDERS):
        for folder in PLUGIN_FOLDERS[module]:
            source = args.prefix / "plugins" / folder
            if module not in linked or not source.is_dir():
                continue
            for plugin in sorted(source.glob("*.dll")):
                if plugin.name.lower() in TEST_ONLY_PLUGINS:
                    continue
                (stage / folder).mkdir(exist_ok=True)
                shutil.copy2(plugin, stage / folder)
                plugins.append(stage / folder / plugin.name)

    dlls = walk([stage / p.name for p in programs] + plugins, folders)
    for dll in sorted(dlls.values()):
        shutil.copy2(dll, stage)
    for pe in stage.rglob("*"):
        if pe.suffix.lower() in (".exe", ".dll"):
            strip(pe)
    for required in ("qwindows.dll",):
        if not (stage / "platforms" / required).exists():
            sys.exit(f"make-dist: the Qt plugin {required} is missing from {args.prefix}")

    args.dist.mkdir(parents=True, exist_ok=True)
    files = sorted(p for p in stage.rglob("*") if p.is_file())
    archive = args.dist / f"{name}.zip"
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for f in files:
            z.write(f, f"{name}/{f.relative_to(stage).as_posix()}")
    print(f"make-dist: {archive} ({archive.stat().st_size / 1e6:.1f} MB, {len(files)} files:"
          f" {len(dlls)} DLLs, {len(plugins)} plugins)")

    # The installer's file lists: what it installs, and what its uninstaller removes (only
    # those files, never the folder's other contents).
    nsis = args.build / "dist" / "nsis"
    nsis.mkdir(exist_ok=True)
    folders_used = sorted({f.parent.relative_to(stage) for f in files} - {Path(".")},
                          key=lambda p: -len(p.parts))
    with open(nsis / "install-files.nsh", "w", encoding="utf-8") as out:
        for folder in [Path("."), *sorted(set(folders_used))]:
            windows = str(folder).replace("/", "\\")
            out.write(f'SetOutPath "$INSTDIR{"" if windows == "." else chr(92) + windows}"\n')
            for f in files:
                if f.parent.relative_to(stage) == folder:
                    out.write(f'File "{f}"\n')
    with open(nsis / "uninstall-files.nsh", "w", encoding="utf-8") as out:
        for f in files:
            out.write(f'Delete "$INSTDIR\\{str(f.relative_to(stage)).replace("/", chr(92))}"\n')
        for folder in folders_used:
            out.write(f'RMDir "$INSTDIR\\{str(folder).replace("/", chr(92))}"\n')
    setup = args.dist / f"{name}-setup.exe"
    subprocess.run(["makensis", "-V2", "-INPUTCHARSET", "UTF8", f"-DVERSION={version}",
                    f"-DFILES={nsis}", f"-DREPO={REPO}", f"-DOUTFILE={setup.resolve()}",
                    str(REPO / "scripts/windows/parvane.nsi")], check=True)
    print(f"make-dist: {setup} ({setup.stat().st_size / 1e6:.1f} MB)")


if __name__ == "__main__":
    main()
