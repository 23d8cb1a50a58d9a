#include "ServeurGraphique/Ecrans/ReglesPanneauSecurite.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"

namespace korvo {

namespace {

using TPoste = TypePointeurAffichageIPPosteConnecte;
using TSaturation = TypePointeurAffichageDateHeureSaturation;

template <class T>
int32_t Comparer(const T& a, const T& b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

// Octets then identifier (case-sensitive): the tail of every order.
int32_t ComparerAdresse(const TPoste& a, const TPoste& b) {
  for (int32_t c : {Comparer(a.IP_1, b.IP_1), Comparer(a.IP_2, b.IP_2), Comparer(a.IP_3, b.IP_3),
                    Comparer(a.IP_4, b.IP_4), Comparer(a.IdentifiantMachine, b.IdentifiantMachine)})
    if (c) return c;
  return 0;
}

int32_t ComparerMode(const TPoste& a, const TPoste& b, int32_t mode) {
  int32_t c = 0;
  switch (mode) {
    case TriIP:
      break;
    case TriEtat:
      c = Comparer(b.EnBlackListe, a.EnBlackListe);
      break;  // suspended first
    case TriNbSuspensions:
      c = Comparer(b.NombreSuspension, a.NombreSuspension);
      break;  // largest first
    default:
      c = Comparer(a.Heure, b.Heure);
      break;
  }
  return c ? c : ComparerAdresse(a, b);
}

std::string Champ(std::string& texte, std::string_view separateur) {
  return TMethodesConversionChaine::DecodeTexte(texte, separateur);
}

// The next field ended by ";", false when the list has no complete field left.
bool Champ(std::string& liste, std::string& champ) {
  const size_t fin = liste.find(';');
  if (fin == std::string::npos) return false;
  champ = liste.substr(0, fin);
  liste.erase(0, fin + 1);
  return true;
}

bool EssayerDateHeure(const std::string& texte, TDateTime& resultat) {
  if (texte.empty()) return false;
  try {
    resultat = TMethodesConversionChaine::StringToTDateTime(texte, true);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace

TXiPointeurAffichageDateHeureSaturation::TXiPointeurAffichageDateHeureSaturation() {
  IndexDateHeure =
      TIndex::Creer(this, TComparaisonXi<TSaturation>::De([](const TSaturation& a, const TSaturation& b, int32_t) {
                      return Comparer(a.DateHeureSaturation, b.DateHeureSaturation);
                    }),
                    false);
}

TXiPointeurAffichageDateHeureSaturation::~TXiPointeurAffichageDateHeureSaturation() = default;

TXiPointeurAffichageIPPosteConnecte::TXiPointeurAffichageIPPosteConnecte() {
  for (int32_t mode = TriHeure; mode <= TriNbSuspensions; ++mode)
    Index[mode - 1] = TIndex::Creer(this, TComparaisonXi<TPoste>::De([mode](const TPoste& a, const TPoste& b, int32_t) {
                                      return ComparerMode(a, b, mode);
                                    }),
                                    false);
}

TXiPointeurAffichageIPPosteConnecte::~TXiPointeurAffichageIPPosteConnecte() = default;

TXiPointeurAffichageIPPosteConnecte::TIndex* TXiPointeurAffichageIPPosteConnecte::IndexDuMode(int32_t mode) const {
  return Index[mode >= TriHeure && mode <= TriNbSuspensions ? mode - 1 : 0];
}

uint32_t TXiPointeurAffichageIPPosteConnecte::NumeroDeLigne(int32_t mode, int32_t ligne) const {
  if (ligne < 0 || ligne >= static_cast<int32_t>(Nombre())) return 0;
  return IndexDuMode(mode)->NumeroDeRang(ligne + 1);
}

uint32_t TXiPointeurAffichageIPPosteConnecte::NombreDeLAdresse(const TEnregistrement& e) {
  uint32_t n = 0;
  const int32_t nombre = static_cast<int32_t>(Nombre());
  for (int32_t rang = 1; rang <= nombre; ++rang)
    if (const TPoste* p = Contenu(Index[TriIP - 1]->NumeroDeRang(rang)))
      if (p->IP_1 == e.IP_1 && p->IP_2 == e.IP_2 && p->IP_3 == e.IP_3 && p->IP_4 == e.IP_4) ++n;
  return n;
}

int32_t ModeTriDeColonne(const std::string& nomColonne) {
  if (nomColonne == "ColPosteconnecteHeure") return TriHeure;
  if (nomColonne == "ColPosteconnecteIP") return TriIP;
  if (nomColonne == "ColPosteconnecteEtat") return TriEtat;
  if (nomColonne == "ColPosteconnecteNbSusp") return TriNbSuspensions;
  return 0;
}

std::string LireInfosSurveillance(const std::string& texte, TXiPointeurAffichageDateHeureSaturation& saturations,
                                  TXiPointeurAffichageIPPosteConnecte& postes, int32_t maximum) {
  saturations.Vider();
  postes.Vider();
  int32_t ignorees = 0;
  bool tronquee = false;
  std::string reste = texte;
  while (!reste.empty()) {
    const std::string nom = Champ(reste, "?");
    std::string liste = Champ(reste, "?");
    std::string champ;
    if (nom == "IPPosteConnecte") {
      std::string etat;
      while (Champ(liste, etat)) {
        std::string adresse, machine, heure, nombre, points;
        if (!Champ(liste, adresse) || !Champ(liste, machine) || !Champ(liste, heure) || !Champ(liste, nombre) ||
            !Champ(liste, points)) {
          ++ignorees;
          break;
        }
        TPoste p;
        int32_t suspensions = 0;
        if (!EssayerDateHeure(heure, p.Heure) || !EssayerChaineEnEntier(nombre, suspensions) || suspensions < 0) {
          ++ignorees;
          continue;
        }
        if (static_cast<int32_t>(postes.Nombre()) >= maximum) {
          tronquee = true;
          break;
        }
        const auto octets = DecomposerAdresseIP(adresse);
        p.IP_1 = octets[0];
        p.IP_2 = octets[1];
        p.IP_3 = octets[2];
        p.IP_4 = octets[3];
        p.IdentifiantMachine = machine;
        p.EnBlackListe = etat == "En Black-Liste";
        p.NombreSuspension = static_cast<uint32_t>(suspensions);
        postes.Creer(p);
      }
    } else if (nom == "DateHeureSaturation") {
      while (Champ(liste, champ)) {
        TSaturation s;
        if (!EssayerDateHeure(champ, s.DateHeureSaturation)) {
          ++ignorees;
          continue;
        }
        if (static_cast<int32_t>(saturations.Nombre()) >= maximum) {
          tronquee = true;
          break;
        }
        saturations.Creer(s);
      }
    }
  }
  std::string journal;
  if (ignorees) journal = Format(LireChaine(PanneauSecurite_RS_EntreesIgnorees), {ignorees});
  if (tronquee) {
    if (!journal.empty()) journal += " ; ";
    journal += Format(LireChaine(PanneauSecurite_RS_EntreesTronquees), {maximum});
  }
  return journal;
}

std::string TexteAdresse(const TypePointeurAffichageIPPosteConnecte& e) {
  return std::to_string(e.IP_1) + "." + std::to_string(e.IP_2) + "." + std::to_string(e.IP_3) + "." +
         std::to_string(e.IP_4);
}

TCelluleIPPosteConnecte CelluleIP(TXiPointeurAffichageIPPosteConnecte& postes, int32_t mode,
                                  const TypePointeurAffichageIPPosteConnecte& e) {
  const std::string adresse = TexteAdresse(e);
  const std::string identifie = e.IdentifiantMachine.empty() ? adresse : adresse + " - " + e.IdentifiantMachine;
  if (mode != TriIP) return {identifie};
  if (e.IdentifiantMachine.empty()) return {adresse, true, false};
  if (postes.NombreDeLAdresse(e) == 1) return {identifie};
  return {"   " + e.IdentifiantMachine + " (" + adresse + ")", false, true};
}

TRappelNiveauSecurite RappelNiveauSecurite(int32_t niveau) {
  const std::string rappel = "Rappel du niveau de sécurité : ";
  switch (std::clamp(niveau, 1, 4)) {
    case 1:
      return {rappel + "Désactivé", "Dernières connexions (60 dernières minutes)"};
    case 2:
      return {rappel + "Faible (seuil de 200 connexions/seconde)", "Dernières connexions (30 dernières minutes)"};
    case 3:
      return {rappel + "Moyen (seuil de 100 connexions/seconde)", "Dernières connexions (30 dernières minutes)"};
    default:
      return {rappel + "Elevé (seuil de 50 connexions/seconde)", "Dernières connexions (10 dernières minutes)"};
  }
}

}  // namespace korvo
