#include "Librairies/LibrairiesKorvo/CmdLine.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

namespace korvo {

namespace {

std::mutex gVerrou;
std::optional<std::vector<std::string>> gArguments;
int32_t gNombre = -1;  // cached once it is at least 1

std::vector<std::string> LireLigneDeCommande() {
  std::ifstream flux("/proc/self/cmdline", std::ios::binary);
  std::string brut((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  size_t debut = 0;
  while (debut < brut.size()) {
    size_t fin = brut.find('\0', debut);
    if (fin == std::string::npos) fin = brut.size();
    arguments.emplace_back(brut, debut, fin - debut);
    debut = fin + 1;
  }
  return arguments;
}

const std::vector<std::string>& Arguments() {
  if (!gArguments) gArguments = LireLigneDeCommande();
  return *gArguments;
}

int32_t Nombre() {
  if (gNombre >= 1) return gNombre;
  const auto& arguments = Arguments();
  int32_t nombre = 0;
  for (size_t i = 1; i < arguments.size() && arguments[i] != "--"; ++i) ++nombre;
  if (nombre >= 1) gNombre = nombre;
  return nombre;
}

std::string Parametre(int32_t position) {
  if (position < 0 || position > Nombre()) return {};
  const auto& arguments = Arguments();
  return static_cast<size_t>(position) < arguments.size() ? arguments[position] : std::string();
}

}  // namespace

void TCmdLine::DefinirArguments(std::vector<std::string> arguments) {
  std::lock_guard verrou(gVerrou);
  gArguments = std::move(arguments);
  gNombre = -1;
}

int32_t TCmdLine::ParamCount() {
  std::lock_guard verrou(gVerrou);
  return Nombre();
}

std::string TCmdLine::ParamStr(int32_t position) {
  std::lock_guard verrou(gVerrou);
  return Parametre(position);
}

bool TCmdLine::IemeParametreEst(int32_t position, std::string_view commutateur) {
  const std::string argument = ParamStr(position);
  if (argument.size() != commutateur.size() + 1) return false;
  return (argument[0] == '-' || argument[0] == '/') && std::string_view(argument).substr(1) == commutateur;
}

bool TCmdLine::ValeurParam(std::string_view commutateur, std::string& valeur) {
  const int32_t nombre = ParamCount();
  for (int32_t i = 0; i <= nombre; ++i)
    if (IemeParametreEst(i, commutateur)) {
      valeur = ParamStr(i + 1);
      return true;
    }
  return false;
}

std::vector<std::string> TCmdLine::ParamsDbg() {
  std::lock_guard verrou(gVerrou);
  const auto& arguments = Arguments();
  for (size_t i = 1; i < arguments.size(); ++i)
    if (arguments[i] == "--") return {arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end()};
  return {};
}

}  // namespace korvo
