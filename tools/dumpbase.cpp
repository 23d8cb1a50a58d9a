// dumpbase <file>: the headers, the sections with their sizes and the article count of each stored table of a
// base file; exits with 1 and the read error's text on a bad file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "bases/moteur/AccesFichierBase.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/InventaireFichierBase.h"

namespace {

// The whole file; false with errno set when it cannot be read to its end.
bool LireTout(const std::string& chemin, std::vector<uint8_t>& octets) {
  const int fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  uint8_t tampon[1 << 16];
  for (;;) {
    const ssize_t n = read(fd, tampon, sizeof tampon);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      close(fd);
      errno = code;
      return false;
    }
    octets.insert(octets.end(), tampon, tampon + n);
  }
  close(fd);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage : dumpbase <fichier de base>\n";
    return 2;
  }
  const std::string chemin = argv[1];
  // A missing file, a folder and a refused right each get their own words, before any byte is read.
  const korvo::TExamenFichierBase examen = korvo::ExaminerFichierBase(chemin);
  if (examen.Acces != korvo::TAccesFichierBase::Lisible) {
    std::cerr << korvo::TexteAccesFichierBase(examen, chemin) << "\n";
    return 1;
  }
  korvo::InitialiserFondation();
  int code = 0;
  try {
    std::vector<uint8_t> octets;
    if (LireTout(chemin, octets)) {
      std::cout << korvo::DecrireInventaire(korvo::InventorierFichierBase(octets.data(), octets.size()));
    } else {
      const int erreur = errno;
      std::cerr << korvo::TexteAccesFichierBase({korvo::AccesDuCodeSysteme(erreur), erreur}, chemin) << "\n";
      code = 1;
    }
  } catch (const korvo::EResultat& e) {
    std::string texte = e.Message();
    if (e.Resultat())
      for (const auto& r : e.Resultat()->GetTousLesResultats()) texte += "\n" + r->GetTexte();
    std::cerr << texte << "\n";
    code = 1;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    code = 1;
  }
  korvo::FinaliserFondation();
  return code;
}
