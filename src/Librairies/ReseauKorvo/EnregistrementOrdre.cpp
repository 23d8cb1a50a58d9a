#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/ReseauKorvo/TramesEnPlace.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

std::vector<uint8_t> EcrireCorpsOrdre(const std::function<void(TBinaryFormatter&)>& ecrire) {
  TMemoryStream flux;
  TProprio<TBinaryFormatter> formateur(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
  ecrire(*formateur);
  return flux.Bytes();
}

bool LireCorpsOrdre(std::span<const uint8_t> corps, const std::function<bool(TBinaryFormatter&)>& lire) {
  TMemoryStream flux;
  if (!corps.empty()) flux.WriteBuffer(corps.data(), static_cast<int64_t>(corps.size()));
  flux.SetPosition(0);
  try {
    TProprio<TBinaryFormatter> formateur(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
    formateur->SetAvecExceptions(true);
    return lire(*formateur);
  } catch (const Exception&) {
    return false;
  }
}

void EcrireEnteteEnregistrement(const TypeEnteteEnregistrement& entete, uint8_t* p) {
  p[0] = static_cast<uint8_t>(entete.NumeroOrdre);
  p[1] = static_cast<uint8_t>(entete.NumeroOrdre >> 8);
  p[2] = entete.Genre;
  p[3] = 0;
  const uint32_t options = entete.Options & kMasqueOptionsTransmises;
  for (int i = 0; i < 4; ++i) {
    p[4 + i] = static_cast<uint8_t>(entete.IdRequete >> (8 * i));
    p[8 + i] = static_cast<uint8_t>(options >> (8 * i));
  }
}

std::vector<uint8_t> EcrireEnregistrement(const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
  std::vector<uint8_t> octets(kTailleEnteteEnregistrement + corps.size());
  EcrireEnteteEnregistrement(entete, octets.data());
  if (!corps.empty()) std::copy(corps.begin(), corps.end(), octets.begin() + kTailleEnteteEnregistrement);
  return octets;
}

void TerminerTrameEnregistrement(const TypeEnteteEnregistrement& entete, std::vector<uint8_t>& trame,
                                 size_t seuilCompression) {
  EcrireEnteteEnregistrement(entete, trame.data() + kTailleEnteteTrame);
  TerminerTrame(trame, seuilCompression);
}

void AjouterTrameEnregistrement(std::vector<uint8_t>& sortie, const TypeEnteteEnregistrement& entete,
                                std::span<const uint8_t> corps, size_t seuilCompression) {
  const size_t debut = sortie.size();
  sortie.resize(debut + kTeteTrameEnregistrement);
  EcrireEnteteEnregistrement(entete, sortie.data() + debut + kTailleEnteteTrame);
  sortie.insert(sortie.end(), corps.begin(), corps.end());
  TerminerTrame(sortie, debut, seuilCompression);
}

bool LireEnregistrement(std::span<const uint8_t> octets, TypeEnteteEnregistrement& entete,
                        std::span<const uint8_t>& corps) {
  if (octets.size() < kTailleEnteteEnregistrement) return false;
  const uint8_t* p = octets.data();
  if (p[2] > GEN_Refus || p[3] != 0) return false;
  entete.NumeroOrdre = static_cast<uint16_t>(p[0] | p[1] << 8);
  entete.Genre = static_cast<TypeGenreEnregistrement>(p[2]);
  entete.IdRequete = 0;
  entete.Options = 0;
  for (int i = 0; i < 4; ++i) {
    entete.IdRequete |= static_cast<uint32_t>(p[4 + i]) << (8 * i);
    entete.Options |= static_cast<uint32_t>(p[8 + i]) << (8 * i);
  }
  entete.Options &= kMasqueOptionsTransmises;
  corps = octets.subspan(kTailleEnteteEnregistrement);
  return true;
}

std::vector<uint8_t> EcrirePresentation(const TypeOrdrePresentation& ordre) {
  return EcrireCorpsOrdre([&](TBinaryFormatter& f) {
    f.EcrireLongWord(ordre.Protocole);
    f.EcrireBuffer(&ordre.VersionServeur.NomApplication, sizeof(ordre.VersionServeur.NomApplication));
    f.EcrireLongWord(ordre.VersionServeur.NoVersion);
    f.EcrireLongWord(ordre.VersionServeur.NoSousVersion);
    f.EcrireLongWord(ordre.VersionServeur.NoRelease);
    f.EcrireLongWord(ordre.VersionServeur.NoSousRelease);
    f.EcrireString(ordre.NomApplication);
    f.EcrireByte(ordre.GenreApplication);
    f.EcrireByte(ordre.GenreProduit);
    f.EcrireLongWord(ordre.IdentConnexion);
  });
}

bool LirePresentation(std::span<const uint8_t> corps, TypeOrdrePresentation& ordre) {
  return LireCorpsOrdre(corps, [&](TBinaryFormatter& f) {
    f.LireLongWord(ordre.Protocole);
    f.LireBuffer(&ordre.VersionServeur.NomApplication, sizeof(ordre.VersionServeur.NomApplication));
    f.LireLongWord(ordre.VersionServeur.NoVersion);
    f.LireLongWord(ordre.VersionServeur.NoSousVersion);
    f.LireLongWord(ordre.VersionServeur.NoRelease);
    f.LireLongWord(ordre.VersionServeur.NoSousRelease);
    f.LireString(ordre.NomApplication);
    f.LireByte(ordre.GenreApplication);
    f.LireByte(ordre.GenreProduit);
    f.LireLongWord(ordre.IdentConnexion);
    return true;
  });
}

std::vector<uint8_t> EcrireDeconnexion(const TypeOrdreDeconnexion& ordre) {
  return EcrireCorpsOrdre([&](TBinaryFormatter& f) {
    f.EcrireByte(ordre.Motif);
    f.EcrireLongInt(ordre.Jours);
  });
}

bool LireDeconnexion(std::span<const uint8_t> corps, TypeOrdreDeconnexion& ordre) {
  return LireCorpsOrdre(corps, [&](TBinaryFormatter& f) {
    uint8_t motif = 0;
    f.LireByte(motif);
    f.LireLongInt(ordre.Jours);
    if (motif > MDA_Exclusion || ordre.Jours < 0) return false;
    ordre.Motif = static_cast<TypeModeDeconnexionApplicatif>(motif);
    return true;
  });
}

std::vector<uint8_t> EcrireCommunicationPrete(const TypeOrdreCommunicationPrete& ordre) {
  return EcrireCorpsOrdre([&](TBinaryFormatter& f) { f.EcrireLongWord(ordre.IdentConnexion); });
}

bool LireCommunicationPrete(std::span<const uint8_t> corps, TypeOrdreCommunicationPrete& ordre) {
  return LireCorpsOrdre(corps, [&](TBinaryFormatter& f) {
    f.LireLongWord(ordre.IdentConnexion);
    return true;
  });
}

}  // namespace korvo
