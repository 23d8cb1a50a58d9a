#include "Librairies/ReseauKorvo/DatagrammesPresence.h"

#include <algorithm>
#include <cstring>

namespace korvo {

namespace {

// A writer and a reader over a fixed buffer; the callers check the sizes before, so positions never pass the end.
class TEcrivain {
 public:
  explicit TEcrivain(uint8_t* debut) : FPosition(debut) {}
  void Octet(uint8_t valeur) { *FPosition++ = valeur; }
  void Mot(uint16_t valeur) {
    Octet(static_cast<uint8_t>(valeur));
    Octet(static_cast<uint8_t>(valeur >> 8));
  }
  void Long(uint32_t valeur) {
    for (int i = 0; i < 4; ++i) Octet(static_cast<uint8_t>(valeur >> (8 * i)));
  }
  void Octets(const uint8_t* octets, size_t taille) {
    std::memcpy(FPosition, octets, taille);
    FPosition += taille;
  }
  // Length byte, the characters, zeros past the length.
  template <int N>
  void ChaineCourte(const TChaineCourteAnsi<N>& chaine) {
    const uint8_t longueur = std::min<uint8_t>(chaine.FLongueur, N);
    Octet(longueur);
    Octets(chaine.FCaracteres, longueur);
    std::memset(FPosition, 0, N - longueur);
    FPosition += N - longueur;
  }
  void Version(const TypeNetVersion& version) {
    ChaineCourte(version.NomApplication);
    Long(version.NoVersion);
    Long(version.NoSousVersion);
    Long(version.NoRelease);
    Long(version.NoSousRelease);
  }

 private:
  uint8_t* FPosition;
};

class TLecteur {
 public:
  explicit TLecteur(const uint8_t* debut) : FPosition(debut) {}
  uint8_t Octet() { return *FPosition++; }
  uint16_t Mot() {
    const uint16_t valeur = static_cast<uint16_t>(FPosition[0] | FPosition[1] << 8);
    FPosition += 2;
    return valeur;
  }
  uint32_t Long() {
    uint32_t valeur = 0;
    for (int i = 0; i < 4; ++i) valeur |= static_cast<uint32_t>(FPosition[i]) << (8 * i);
    FPosition += 4;
    return valeur;
  }
  void Octets(uint8_t* sortie, size_t taille) {
    std::memcpy(sortie, FPosition, taille);
    FPosition += taille;
  }
  // False when the length byte exceeds the field; the characters past the length are read as zeros.
  template <int N>
  bool ChaineCourte(TChaineCourteAnsi<N>& chaine) {
    const uint8_t longueur = Octet();
    if (longueur > N) return false;
    chaine.FLongueur = longueur;
    std::memcpy(chaine.FCaracteres, FPosition, longueur);
    std::memset(chaine.FCaracteres + longueur, 0, N - longueur);
    FPosition += N;
    return true;
  }
  bool Version(TypeNetVersion& version) {
    if (!ChaineCourte(version.NomApplication)) return false;
    version.NoVersion = Long();
    version.NoSousVersion = Long();
    version.NoRelease = Long();
    version.NoSousRelease = Long();
    return true;
  }

 private:
  const uint8_t* FPosition;
};

void EcrireEntete(TEcrivain& e, TypeGenreDatagrammePresence genre, TypeGenreProcess processus,
                  const TypeNoncePresence& nonce) {
  e.Octets(kSignaturePresence.data(), kSignaturePresence.size());
  e.Octet(kVersionPresence);
  e.Octet(genre);
  e.Octet(processus);
  e.Octet(0);
  e.Octets(nonce.data(), nonce.size());
}

bool LireEntete(TLecteur& l, TypeGenreDatagrammePresence genre, TypeGenreProcess& processus, TypeNoncePresence& nonce) {
  uint8_t signature[4];
  l.Octets(signature, 4);
  if (std::memcmp(signature, kSignaturePresence.data(), 4) != 0) return false;
  if (l.Octet() != kVersionPresence || l.Octet() != genre) return false;
  const uint8_t genreProcessus = l.Octet();
  if (l.Octet() != 0 || genreProcessus > GP_ServiceWeb) return false;
  processus = static_cast<TypeGenreProcess>(genreProcessus);
  l.Octets(nonce.data(), nonce.size());
  return true;
}

}  // namespace

void EcrireEnvoiHostServeur(const TypeEnvoiHostServeur& infos, std::span<uint8_t, kTailleEnvoiHostServeur> sortie) {
  TEcrivain e(sortie.data());
  e.ChaineCourte(infos.NomFichier);
  e.ChaineCourte(infos.Host);
  e.Mot(infos.PortTCP);
  e.Version(infos.VersionBase);
  e.Long(infos.IdentServeurDonnees);
  e.ChaineCourte(infos.IdentifiantBase);
}

bool LireEnvoiHostServeur(std::span<const uint8_t, kTailleEnvoiHostServeur> octets, TypeEnvoiHostServeur& infos) {
  TLecteur l(octets.data());
  if (!l.ChaineCourte(infos.NomFichier) || !l.ChaineCourte(infos.Host)) return false;
  infos.PortTCP = l.Mot();
  if (!l.Version(infos.VersionBase)) return false;
  infos.IdentServeurDonnees = l.Long();
  return l.ChaineCourte(infos.IdentifiantBase);
}

std::array<uint8_t, kTailleDemandePresence> EcrireDemandePresence(const TypeDemandePresence& demande) {
  std::array<uint8_t, kTailleDemandePresence> octets{};
  TEcrivain e(octets.data());
  EcrireEntete(e, GDP_Demande, demande.GenreDemandeur, demande.Nonce);
  e.ChaineCourte(demande.NomApplication);
  return octets;
}

bool LireDemandePresence(std::span<const uint8_t> octets, TypeDemandePresence& demande) {
  if (octets.size() < kTailleDemandePresence) return false;
  TLecteur l(octets.data());
  return LireEntete(l, GDP_Demande, demande.GenreDemandeur, demande.Nonce) && l.ChaineCourte(demande.NomApplication);
}

size_t EcrireSignalPresence(const TypeSignalPresence& signal, std::span<uint8_t, kTailleDemandePresence> sortie) {
  TEcrivain e(sortie.data());
  EcrireEntete(e, GDP_Signal, signal.GenreRepondant, signal.Nonce);
  e.Mot(signal.PortTcp);
  if (signal.GenreRepondant == GP_Controleur) {
    e.Version(signal.VersionControleur);
    e.ChaineCourte(signal.NomControleur);
    return kTailleSignalControleur;
  }
  EcrireEnvoiHostServeur(signal.InfosHost, sortie.subspan<kPositionCorpsSignalPresence, kTailleEnvoiHostServeur>());
  return kTailleSignalServeur;
}

bool LireSignalPresence(std::span<const uint8_t> octets, TypeSignalPresence& signal) {
  if (octets.size() < kPositionCorpsSignalPresence) return false;
  TLecteur l(octets.data());
  if (!LireEntete(l, GDP_Signal, signal.GenreRepondant, signal.Nonce)) return false;
  signal.PortTcp = l.Mot();
  if (signal.GenreRepondant == GP_Controleur)
    return octets.size() == kTailleSignalControleur && l.Version(signal.VersionControleur) &&
           l.ChaineCourte(signal.NomControleur);
  return octets.size() == kTailleSignalServeur &&
         LireEnvoiHostServeur(octets.subspan<kPositionCorpsSignalPresence, kTailleEnvoiHostServeur>(),
                              signal.InfosHost);
}

}  // namespace korvo
