// TOptionsEmailCommun: the mail settings printing keeps with its print options: the known recipients and a
// subject/body template per list a mailing starts from, plus the template of a course sent without details;
// read from and written to their property tree. TTableEmailDestinataires: the recipients, no address twice and
// none empty. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"

namespace korvo {

class TTableEmailDestinataires : public TObjet {
  KORVO_CLASSE(TTableEmailDestinataires, TObjet)
 public:
  void Vider() { FTable.clear(); }
  // False, nothing added, when the address is empty or already there (exact comparison).
  bool AjouterElement(std::string_view ANom, std::string_view AEmail);
  void Add(const TTableEmailDestinataires& ATable);
  bool EmailPresent(std::string_view AEmail) const;
  int32_t Count() const { return static_cast<int32_t>(FTable.size()); }
  const std::string& NomDeElement(int32_t AIndice) const { return FTable.at(static_cast<size_t>(AIndice)).first; }
  const std::string& EmailDeElement(int32_t AIndice) const { return FTable.at(static_cast<size_t>(AIndice)).second; }
  // The name of the first entry with the address; empty when none.
  std::string NomDeEmail(std::string_view AEmail) const;

  // The "EmailsDestinataires" node: its child nodes in the order of their "No<i>" numbers, then the others.
  void LireProps(const TProprietes& AProp);
  // "EmailsDestinataires" emptied, then "No0", "No1"... with ".Nom" and ".Email".
  void EcrireProps(TProprietes& AProp) const;

 private:
  std::vector<std::pair<std::string, std::string>> FTable;
};

class TOptionsEmailCommun : public TObjet {
  KORVO_CLASSE(TOptionsEmailCommun, TObjet)
 public:
  enum TypeOrigineEnvoiMail : uint8_t {
    OrigineListeEtudiant,
    OrigineListeEnseignant,
    OrigineFicheCours,
    OrigineListeSalle,
    OrigineListeIntervenant,
    OrigineListeAutre,
  };
  static constexpr size_t NombreOrigines = 6;
  // The key of an origin under "ContenuMailCommun".
  static std::string_view NomOrigine(TypeOrigineEnvoiMail AOrigine);

  TOptionsEmailCommun();

  TTableEmailDestinataires& ListeDestinataire() { return *FListeDestinataire; }
  const TTableEmailDestinataires& ListeDestinataire() const { return *FListeDestinataire; }
  const std::string& GetObjetMail(TypeOrigineEnvoiMail AOrigine) const { return FInfosMail.at(AOrigine).Objet; }
  void SetObjetMail(TypeOrigineEnvoiMail AOrigine, std::string AValeur) {
    FInfosMail.at(AOrigine).Objet = std::move(AValeur);
  }
  const std::string& GetContenuMail(TypeOrigineEnvoiMail AOrigine) const { return FInfosMail.at(AOrigine).Contenu; }
  void SetContenuMail(TypeOrigineEnvoiMail AOrigine, std::string AValeur) {
    FInfosMail.at(AOrigine).Contenu = std::move(AValeur);
  }
  std::string ObjetMailCoursSansInfos;
  std::string ContenuMailCoursSansInfos;
  uint32_t IdentMailCoursSansInfos = 0;
  // Kept for the caller; not persisted.
  bool FermetureApresEnvoi = false;

  // The recipients, then every key present; a missing key leaves its value, a value of another type raises.
  void LireOptions(const TProprietes& AProps);
  // The recipients, then every value in the stored order, empty or not.
  void EcrireOptions(TProprietes& AProps) const;

 private:
  struct TypeInfosMail {
    std::string Objet, Contenu;
  };
  std::unique_ptr<TTableEmailDestinataires> FListeDestinataire;
  std::array<TypeInfosMail, NombreOrigines> FInfosMail;
};

}  // namespace korvo
