#include "Librairies/Conteneurs/KvStringList.h"

#include <cstring>

#include <chrono>
#include <thread>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

// Length in UTF-16 code units.
int32_t Longueur(std::string_view s) {
  int32_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80) n += c >= 0xF0 ? 2 : 1;
  }
  return n;
}

// Byte offset of a UTF-16 index (clamped to the text, never inside a character).
size_t Octet(std::string_view s, int32_t index) {
  int32_t n = 0;
  size_t i = 0;
  while (i < s.size() && n < index) {
    auto c = static_cast<unsigned char>(s[i]);
    n += c >= 0xF0 ? 2 : 1;
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

}  // namespace

int32_t TKvStringList::DistanceEntrePositions(int32_t ligneDebut, int32_t colonneDebut, int32_t ligneFin,
                                              int32_t colonneFin) const {
  int32_t signe = 1;
  if (ligneFin < ligneDebut || (ligneFin == ligneDebut && colonneFin < colonneDebut)) {
    std::swap(ligneDebut, ligneFin);
    std::swap(colonneDebut, colonneFin);
    signe = -1;
  }
  const int32_t derniere = Count() - 1;
  if (ligneDebut < 0 || ligneDebut > derniere) return 0;
  const bool abaissee = ligneFin > derniere;
  int32_t total = 0;
  for (int32_t l = abaissee ? derniere : ligneFin; l >= ligneDebut; --l) {
    const int32_t longueur = Longueur(FLignes[static_cast<size_t>(l)]);
    if (l == ligneDebut)
      total += (l == ligneFin && !abaissee) ? colonneFin - colonneDebut : longueur - colonneDebut + 1;
    else if (l == ligneFin && !abaissee)
      total += colonneFin - 1;
    else
      total += longueur;
  }
  return signe * total;
}

int32_t TKvStringList::SupprimerSection(int32_t ligneDebut, int32_t colonneDebut, int32_t ligneFin,
                                        int32_t colonneFin) {
  const int32_t derniere = Count() - 1;
  if (ligneDebut < 0 || ligneDebut > derniere || ligneFin < ligneDebut) return 0;
  const bool abaissee = ligneFin > derniere;
  int32_t ligne = abaissee ? derniere : ligneFin;
  int32_t compte = 0;
  std::string queue;
  while (ligne != ligneDebut) {
    const std::string& texte = FLignes[static_cast<size_t>(ligne)];
    if (ligne == ligneFin) queue = texte.substr(Octet(texte, std::max(0, colonneFin - 1)));
    compte += Longueur(texte);
    Delete(ligne);
    --ligne;
  }
  std::string texte = FLignes[static_cast<size_t>(ligneDebut)];
  compte += Longueur(texte);
  const size_t debut = Octet(texte, std::max(0, colonneDebut - 1));
  if (ligneDebut == ligneFin)
    texte.erase(debut,
                Octet(texte, std::max(0, colonneFin - 1)) - std::min(debut, Octet(texte, std::max(0, colonneFin - 1))));
  else
    texte.erase(debut);
  texte += queue;
  compte -= Longueur(texte);
  FLignes[static_cast<size_t>(ligneDebut)] = std::move(texte);
  return compte;
}

int32_t TKvStringList::DeplacerPosition(int32_t& ligne, int32_t& colonne, int32_t delta) const {
  const int32_t derniere = Count() - 1;
  if (derniere < 0) return 0;
  if (ligne > derniere) {
    ligne = derniere;
    colonne = Longueur(FLignes[static_cast<size_t>(derniere)]) + 1;
    return delta;
  }
  if (ligne < 0) ligne = 0;
  colonne += delta;
  for (;;) {
    const int32_t longueur = Longueur(FLignes[static_cast<size_t>(ligne)]);
    if (colonne > longueur) {
      if (ligne == derniere) {
        const int32_t exces = colonne - longueur;
        colonne = longueur;
        return delta - exces;
      }
      colonne -= longueur;
      ++ligne;
    } else if (colonne >= 1) {
      return delta;
    } else if (ligne == 0) {
      const int32_t resultat = delta - (colonne - 1);
      colonne = 1;
      return resultat;
    } else {
      --ligne;
      colonne += Longueur(FLignes[static_cast<size_t>(ligne)]);
    }
  }
}

void TKvStringList::SaveToFile(const std::string& fichier) {
  std::string octets = "\xEF\xBB\xBF";
  for (const auto& l : FLignes) octets.append(l).append("\r\n");
  if (!RemplacerFichier(fichier, octets))
    throw EFCreateError(Format(Flux_RS_ErreurCreationFichier, {fichier, std::strerror(errno)}));
}

bool TKvStringList::SauverEnFichierUTF8(const std::string& fichier) {
  if (!TFile::Exists(fichier)) {
    SaveToFile(fichier);
    return true;
  }
  for (int32_t essai = 0; essai < NombreEssais; ++essai) {
    try {
      SaveToFile(fichier);
      return true;
    } catch (const EFCreateError&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(PauseEssaiMs));
    }
  }
  return false;
}

void TKvStringList::LoadFromString(std::string_view texte) {
  TTableauChaines pieces = DecouperChaine(texte, "\r\n", -1);
  Clear();
  SetCapacity(static_cast<int32_t>(pieces.size()));
  for (auto& p : pieces) Add(std::move(p));
}

std::string TKvStringList::SaveToString() const { return JoindreChaines("\r\n", FLignes, Count() - 1); }

}  // namespace korvo
