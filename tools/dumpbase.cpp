// dumpbase <file>: the headers, the sections with their sizes and the article count of each stored table of a
// base file; exits with 1 and the read error's text on a bad file.
#include <fstream>
#include <iostream>
#include <iterator>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "bases/ExceptionsNetBase.h"
#include "bases/InventaireFichierBase.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage : dumpbase <fichier de base>\n";
    return 2;
  }
  korvo::InitialiserFondation();
  std::ifstream fichier(argv[1], std::ios::binary);
  if (!fichier) {
    std::cerr << "Le fichier " << argv[1] << " n'existe pas\n";
    return 1;
  }
  std::vector<uint8_t> octets{std::istreambuf_iterator<char>(fichier), {}};
  int code = 0;
  try {
    std::cout << korvo::DecrireInventaire(korvo::InventorierFichierBase(octets.data(), octets.size()));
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
