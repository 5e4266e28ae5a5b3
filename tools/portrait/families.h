// The painter of every family, each in the file of its name under people/ or creatures/: it draws the figure with
// the brush it is handed, in the member's tint and with the member's draws.
#pragma once

namespace portrait {

struct Brush;

// People.
void Monk(Brush& b);
void Taoist(Brush& b);
void Swordsman(Brush& b);
void Blademan(Brush& b);
void Soldier(Brush& b);
void Archer(Brush& b);
void Lady(Brush& b);
void Bandit(Brush& b);
void Demon(Brush& b);
void Ghost(Brush& b);
void Undead(Brush& b);
void Scholar(Brush& b);
void Elder(Brush& b);
void Brawler(Brush& b);
void Poisoner(Brush& b);
void Assassin(Brush& b);
void Lord(Brush& b);
void Beggar(Brush& b);
void Nomad(Brush& b);

// Creatures, and the things a fighter trains on.
void Wolf(Brush& b);
void Tiger(Brush& b);
void Bear(Brush& b);
void Fox(Brush& b);
void Ape(Brush& b);
void Bat(Brush& b);
void Eagle(Brush& b);
void Snake(Brush& b);
void Spider(Brush& b);
void Scorpion(Brush& b);
void Tree(Brush& b);
void Dummy(Brush& b);

}  // namespace portrait
