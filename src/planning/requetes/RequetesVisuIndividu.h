// IRequetesVisuIndividu: the texts through which a letter addresses any kind of person (teacher, student, parent,
// staff member, company, internship supervisor): civility, name in one of the 21 formats, address lines. Each person
// display query implements it over TRequetesVisuIndividu, which reads the civility, place and country tables.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/requetes/FormatsNomPersonne.h"
#include "tables/BaseXi.h"

namespace korvo {

struct TypeAdresse;
struct TypeCopieUtilisateur;
struct TypeUtilisateur;
class TBaseXiUTI;
class TXiAuthentifiant;
class TXiCivilite;
class TXiLieu;
class TXiPays;

// Every operation takes the person's article number and answers the empty text for a missing person. Main thread
// only, as the base that owns its implementations.
class IRequetesVisuIndividu : public virtual IInterface {
  KORVO_INTERFACE(IRequetesVisuIndividu, "{B3E1C6A2-4F7D-4D0B-9A58-1C2E7F94D3A6}")
 public:
  virtual std::string CivilitePersonne(uint32_t APersonne) const = 0;
  virtual std::string NomPersonneSelonFormat(uint32_t APersonne, TypeFormatNom AFormat) const = 0;
  virtual std::string Adresse1Personne(uint32_t APersonne) const = 0;
  virtual std::string Adresse2Personne(uint32_t APersonne) const = 0;
  virtual std::string Adresse3Personne(uint32_t APersonne) const = 0;
  virtual std::string Adresse4Personne(uint32_t APersonne) const = 0;
  virtual std::string CodePostalPersonne(uint32_t APersonne) const = 0;
  // The town's label.
  virtual std::string VillePersonne(uint32_t APersonne) const = 0;
  // Always empty.
  virtual std::string ComplementPersonne(uint32_t APersonne) const = 0;
  // The country's name.
  virtual std::string PaysPersonne(uint32_t APersonne) const = 0;

 protected:
  ~IRequetesVisuIndividu() = default;
};

// What a person shows: the civility's name, the name and first name(s), the address (none for a staff member).
struct TypeIndividuAffiche {
  std::string Civilite;
  std::string Nom;
  std::string Prenom;
  const TypeAdresse* Adresse = nullptr;
  bool Eleve = false;  // format 20 gives a student's first first name only
};

// The ten operations over LireIndividu, which each kind of person defines. Main thread only.
class TRequetesVisuIndividu : public TRequetesVisu, public virtual IRequetesVisuIndividu {
  KORVO_CLASSE(TRequetesVisuIndividu, TRequetesVisu)
  KORVO_INTERFACES(TRequetesVisu, IRequetesVisuIndividu)
 public:
  std::string CivilitePersonne(uint32_t APersonne) const override;
  std::string NomPersonneSelonFormat(uint32_t APersonne, TypeFormatNom AFormat) const override;
  std::string Adresse1Personne(uint32_t APersonne) const override;
  std::string Adresse2Personne(uint32_t APersonne) const override;
  std::string Adresse3Personne(uint32_t APersonne) const override;
  std::string Adresse4Personne(uint32_t APersonne) const override;
  std::string CodePostalPersonne(uint32_t APersonne) const override;
  std::string VillePersonne(uint32_t APersonne) const override;
  std::string ComplementPersonne(uint32_t APersonne) const override;
  std::string PaysPersonne(uint32_t APersonne) const override;

  // Empty for a missing place, country or civility (or when the table was not given).
  std::string GetLibelleLieu(uint32_t ALieu) const;
  std::string GetNomPays(uint32_t APays) const;
  std::string GetNomCivilite(uint32_t ACivilite) const;

  TXiCivilite* const XiCivilite;
  TXiLieu* const XiLieu;
  TXiPays* const XiPays;

 protected:
  TRequetesVisuIndividu(TXiCivilite* AXiCivilite, TXiLieu* AXiLieu, TXiPays* AXiPays)
      : XiCivilite(AXiCivilite), XiLieu(AXiLieu), XiPays(AXiPays) {}
  // False for a missing person; the address it points to lives in a table and is read at once.
  virtual bool LireIndividu(uint32_t APersonne, TypeIndividuAffiche& AIndividu) const = 0;
  // Fills AIndividu with the civility's name, the names and the address; true.
  bool Remplir(TypeIndividuAffiche& AIndividu, uint32_t ACivilite, const std::string& ANom, const std::string& APrenom,
               const TypeAdresse* AAdresse) const;

 private:
  // A text of the address; empty for a missing person or one without address.
  template <class Lire>
  std::string TexteAdresse(uint32_t APersonne, Lire ALire) const;
};

// The user of the user base a copy stands for, in ABase (the registered user base when null); null without one.
const TypeUtilisateur* UtilisateurDeCopie(const TypeCopieUtilisateur& ACopie, TBaseXiUTI* ABase);

// The login, in clear, of a credential; empty for 0 or a missing one.
std::string LoginEnClair(const TXiAuthentifiant& AXiAuthentifiant, uint32_t AAuthentifiant);

}  // namespace korvo
