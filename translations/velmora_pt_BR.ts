<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Dialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ocorreu um erro inesperado</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot remove the old lock %1 (%2)</source>
        <translation>Não é possível remover a trava antiga %1 (%2)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>uma FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a symbolic link to %1</source>
        <translation>um link simbólico para %1</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>algo que não é um arquivo</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Não é possível criar o arquivo %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is %2, not a lock, and it could not be set aside (%3): it must be removed</source>
        <translation>%1 é %2, não uma trava, e não foi possível deixá-lo de lado (%3): ele precisa ser removido</translation>
    </message>
    <message>
        <source>%1 was %2, not a lock; it has been set aside as %3.</source>
        <translation>%1 era %2, não uma trava; foi deixado de lado como %3.</translation>
    </message>
    <message>
        <source>%1 held no lock; it has been taken over.</source>
        <translation>%1 não continha trava nenhuma; ele foi assumido.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>algo que não é um arquivo</translation>
    </message>
    <message>
        <source>the lock %1 is held by program %2</source>
        <translation>a trava %1 está com o programa %2</translation>
    </message>
</context>
<context>
    <name>ImageIO</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>A imagem JPEG não é válida</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>The brick at column %1, row %2 can never be reached: solid bricks wall it in.</source>
        <translation>O tijolo na coluna %1, linha %2 nunca pode ser alcançado: tijolos indestrutíveis o cercam.</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde-limão</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>tem mais de %1 KiB</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>ele mudou enquanto era lido</translation>
    </message>
    <message>
        <source>%1 is not a text file</source>
        <translation>%1 não é um arquivo de texto</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 não é texto UTF-8</translation>
    </message>
    <message>
        <source>level1.dat is not a level: it holds fewer than 3 lines</source>
        <translation>level1.dat não é uma fase: tem menos de 3 linhas</translation>
    </message>
    <message>
        <source>level1.dat is not a level: its speed (line 3) is not a whole number</source>
        <translation>level1.dat não é uma fase: a velocidade (linha 3) não é um número inteiro</translation>
    </message>
    <message>
        <source>The sets in %1 cannot be listed: %2.</source>
        <translation>Os conjuntos em %1 não podem ser listados: %2.</translation>
    </message>
    <message>
        <source>Only the first %1 entries of %2 were looked at.</source>
        <translation>Só as primeiras %1 entradas de %2 foram examinadas.</translation>
    </message>
    <message>
        <source>it is a link to %1, outside %2, and is not followed there (play such a folder with --levels)</source>
        <translation>é um link para %1, fora de %2, e não é seguido (jogue uma pasta assim com --levels)</translation>
    </message>
    <message>
        <source>Only the first %1 sets in %2 (by folder name) are listed.</source>
        <translation>Só os primeiros %1 conjuntos em %2 (por nome de pasta) são listados.</translation>
    </message>
    <message>
        <source>level%1.dat is missing, so level%2.dat and after are not played</source>
        <translation>falta level%1.dat, então level%2.dat e as seguintes não são jogadas</translation>
    </message>
    <message>
        <source>the game&apos;s own levels</source>
        <translation>as fases do próprio jogo</translation>
    </message>
    <message>
        <source>shipped with the game (%1)</source>
        <translation>incluído com o jogo (%1)</translation>
    </message>
    <message>
        <source>your sets (%1)</source>
        <translation>seus conjuntos (%1)</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>a pasta não pode ser lida: %1</translation>
    </message>
    <message>
        <source>level1.dat is not a file</source>
        <translation>level1.dat não é um arquivo</translation>
    </message>
    <message>
        <source>it has no level1.dat (its first level is level%1.dat)</source>
        <translation>não tem level1.dat (a primeira fase é level%1.dat)</translation>
    </message>
    <message>
        <source>it has no level1.dat</source>
        <translation>não tem level1.dat</translation>
    </message>
    <message>
        <source>%1 is in the way of %2</source>
        <translation>%1 está no caminho de %2</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 não pode ser renomeado para %2: %3</translation>
    </message>
    <message>
        <source>the removed level %1 cannot be deleted: %2</source>
        <translation>a fase removida %1 não pode ser apagada: %2</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, cannot be read</source>
        <translation>a nota de uma renumeração interrompida, %1, não pode ser lida</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, is damaged: its levels are kept under the names starting with %1-</source>
        <translation>a nota de uma renumeração interrompida, %1, está danificada: as fases dela ficam com os nomes que começam com %1-</translation>
    </message>
    <message>
        <source>%1 cannot be deleted: %2</source>
        <translation>%1 não pode ser apagado: %2</translation>
    </message>
    <message>
        <source>Cannot renumber the levels in %1: %2</source>
        <translation>Não é possível renumerar as fases em %1: %2</translation>
    </message>
    <message>
        <source>the set has no level %1.</source>
        <translation>o conjunto não tem a fase %1.</translation>
    </message>
    <message>
        <source>%1 is in the way.</source>
        <translation>%1 está no caminho.</translation>
    </message>
    <message>
        <source>the note %1 cannot be written.</source>
        <translation>a nota %1 não pode ser gravada.</translation>
    </message>
    <message>
        <source>%1; %2, and the set will be put back when it is next opened.</source>
        <translation>%1; %2, e o conjunto será restaurado na próxima vez que for aberto.</translation>
    </message>
    <message>
        <source>%1; nothing was changed.</source>
        <translation>%1; nada foi alterado.</translation>
    </message>
    <message>
        <source>%1 cannot be renamed: %2</source>
        <translation>%1 não pode ser renomeado: %2</translation>
    </message>
    <message>
        <source>the note %1 cannot be written</source>
        <translation>a nota %1 não pode ser gravada</translation>
    </message>
    <message>
        <source>%1; the renumbering will be finished when the set is next opened.</source>
        <translation>%1; a renumeração será concluída na próxima vez que o conjunto for aberto.</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1.</source>
        <translation>a pasta não pode ser lida: %1.</translation>
    </message>
    <message>
        <source>Cannot create folder for your level sets: no home folder.</source>
        <translation>Não é possível criar a pasta dos seus conjuntos de fases: não há pasta pessoal.</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2.</source>
        <translation>Não é possível criar a pasta %1: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>o nome já está em uso</translation>
    </message>
    <message numerus="yes">
        <source>Cannot move level %1 to place %2: the set in %3 has %n levels.</source>
        <translation>
            <numerusform>Não é possível mover a fase %1 para a posição %2: o conjunto em %3 tem %n fase.</numerusform>
            <numerusform>Não é possível mover a fase %1 para a posição %2: o conjunto em %3 tem %n fases.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cannot remove level %1: the set in %2 has %n levels.</source>
        <translation>
            <numerusform>Não é possível remover a fase %1: o conjunto em %2 tem %n fase.</numerusform>
            <numerusform>Não é possível remover a fase %1: o conjunto em %2 tem %n fases.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionDialogs</name>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Efeitos:</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Música:</translation>
    </message>
    <message>
        <source>Click a key, then press the key to put in its place.</source>
        <translation>Clique em uma tecla e depois pressione a tecla que vai ficar no lugar dela.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Pressione uma tecla...</translation>
    </message>
    <message>
        <source>Press the new key for %1, or Esc to keep the one it has.</source>
        <translation>Pressione a nova tecla para “%1” ou Esc para manter a atual.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>cannot be made: the system names no folder for it</source>
        <translation>não pode ser criado: o sistema não indica nenhuma pasta para ele</translation>
    </message>
    <message>
        <source>cannot be written: its folder cannot be made</source>
        <translation>não pode ser gravado: a pasta dele não pode ser criada</translation>
    </message>
    <message>
        <source>is being changed by another program (program %1), which did not finish within %2 seconds</source>
        <translation>está sendo alterado por outro programa (programa %1), que não terminou em %2 segundos</translation>
    </message>
    <message>
        <source>is being changed by another program, which did not finish within %1 seconds</source>
        <translation>está sendo alterado por outro programa, que não terminou em %1 segundos</translation>
    </message>
    <message>
        <source>cannot be read, or holds more than %1 KiB, more than settings ever take; it is left as it is</source>
        <translation>não pode ser lido, ou tem mais de %1 KiB, mais do que configurações ocupam; ele fica como está</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>não pode ser gravado</translation>
    </message>
    <message>
        <source>The change holds for this game, but it cannot be kept: the settings file %1 %2.</source>
        <translation>A mudança vale para esta partida, mas não pode ser guardada: o arquivo de configurações %1 %2.</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>é %1</translation>
    </message>
    <message>
        <source>is %1, which leads to no file (a new file is not made where it points)</source>
        <translation>é %1, que não leva a nenhum arquivo (nenhum arquivo novo é criado para onde ele aponta)</translation>
    </message>
    <message>
        <source>is %1, which leads to %2</source>
        <translation>é %1, cujo destino é %2</translation>
    </message>
    <message>
        <source>Cannot create a private folder for the settings</source>
        <translation>Não é possível criar uma pasta privada para as configurações</translation>
    </message>
    <message>
        <source>Cannot create a private copy of the settings</source>
        <translation>Não é possível criar uma cópia privada das configurações</translation>
    </message>
    <message>
        <source>Cannot read the private copy of the settings</source>
        <translation>Não é possível ler a cópia privada das configurações</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Não é possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>it is larger than %1, the most such a file may hold</source>
        <translation>tem mais de %1, o máximo que um arquivo assim pode ter</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a level file may hold</source>
        <translation>tem mais de %1, o máximo que um arquivo de fase pode ter</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a picture may hold</source>
        <translation>tem mais de %1, o máximo que uma imagem pode ter</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a sound may hold</source>
        <translation>tem mais de %1, o máximo que um som pode ter</translation>
    </message>
</context>
<context>
    <name>vmEdit1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>New Level Se&amp;t...</source>
        <translation>Novo con&amp;junto de fases...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Mirror Left to Right</source>
        <translation>&amp;Espelhar da esquerda para a direita</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Grid Lines</source>
        <translation>&amp;Linhas da grade</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Fase</translation>
    </message>
    <message>
        <source>Levels of This &amp;Set...</source>
        <translation>Fases deste &amp;conjunto...</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <source>&amp;Play This Level</source>
        <translation>&amp;Jogar esta fase</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Set Levels Folder..</source>
        <translation>Escolher a &amp;pasta de fases...</translation>
    </message>
    <message>
        <source>Level Name:</source>
        <translation>Nome da fase:</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Imagem de fundo:</translation>
    </message>
    <message>
        <source>Use Default Background</source>
        <translation>Fundo padrão</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Fundo próprio</translation>
    </message>
    <message>
        <source>&amp;Select..</source>
        <translation>Es&amp;colher...</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Observação:</translation>
    </message>
    <message>
        <source>Level Speed:</source>
        <translation>Velocidade da fase:</translation>
    </message>
    <message>
        <source>Use default speed</source>
        <translation>Velocidade padrão</translation>
    </message>
    <message>
        <source>Custom Speed</source>
        <translation>Velocidade própria</translation>
    </message>
    <message>
        <source>Please choose a brick:</source>
        <translation>Escolha um tijolo:</translation>
    </message>
    <message>
        <source>Note: Saving the level puts a copy of<byte value="xd"/> this image beside it, for the game.</source>
        <translation>Observação: ao salvar a fase, uma cópia<byte value="xd"/> da imagem fica ao lado dela, para o jogo.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer: %1</translation>
    </message>
</context>
<context>
    <name>vmLevEdit</name>
    <message>
        <source>Untitled Level</source>
        <translation>Fase sem título</translation>
    </message>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Editor de fases do Velmora</translation>
    </message>
    <message>
        <source>The level editor of Velmora: paints levels and makes level sets for the game.</source>
        <translation>O editor de fases do Velmora: pinta fases e cria conjuntos de fases para o jogo.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
</context>
<context>
    <name>vmSound</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>ERRO: não foi possível alocar os canais de som – som desativado</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>There is no sound device: nothing can be heard now, but the volumes chosen are kept for the next run.</source>
        <translation>Não há dispositivo de som: nada pode ser ouvido agora, mas os volumes escolhidos ficam guardados para a próxima vez.</translation>
    </message>
</context>
<context>
    <name>vm_frm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Encerrar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Retomar</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>Re&amp;cordes</translation>
    </message>
    <message>
        <source>&amp;Level Sets...</source>
        <translation>Conjuntos de &amp;fases...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volume...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Teclas...</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Diminuir zoom</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela &amp;cheia</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Syste&amp;m language</source>
        <translation>Idioma do siste&amp;ma</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Próxima fase</translation>
    </message>
    <message>
        <source>Collect A</source>
        <translation>Pegar A</translation>
    </message>
    <message>
        <source>Sm Paddle</source>
        <translation>Raquete pequena</translation>
    </message>
    <message>
        <source>Norm Paddle</source>
        <translation>Raquete normal</translation>
    </message>
    <message>
        <source>Large Paddle</source>
        <translation>Raquete grande</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Sobre o %1</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Fase:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Vidas:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language from its next start.</source>
        <translation>A partir da próxima vez que for aberto, o jogo falará o idioma da área de trabalho.</translation>
    </message>
    <message>
        <source>The game speaks English from its next start.</source>
        <translation>A partir da próxima vez que for aberto, o jogo falará português.</translation>
    </message>
</context>
<context>
    <name>vmcmdline</name>
    <message>
        <source>it does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it is not a whole number from 1 up</source>
        <translation>não é um número inteiro a partir de 1</translation>
    </message>
    <message>
        <source>it is larger than any level the game can count to</source>
        <translation>é maior que qualquer fase que o jogo consegue contar</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>The level &apos;%1&apos; given with --level cannot be used: %2. New starts at level 1.</source>
        <translation>A fase “%1” indicada com --level não pode ser usada: %2. “Novo” começa na fase 1.</translation>
    </message>
    <message>
        <source>The levels folder %1 cannot be used: %2.</source>
        <translation>A pasta de fases %1 não pode ser usada: %2.</translation>
    </message>
    <message>
        <source>The level file %1 (--level %2) cannot be used: %3.</source>
        <translation>O arquivo de fase %1 (--level %2) não pode ser usado: %3.</translation>
    </message>
    <message>
        <source>Velmora, a brick-breaking game.</source>
        <translation>Velmora, um jogo de quebrar tijolos.</translation>
    </message>
    <message>
        <source>Plays the levels of &lt;folder&gt; instead of the game&apos;s own.</source>
        <translation>Joga as fases de &lt;pasta&gt; em vez das do próprio jogo.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>Starts every new game at level &lt;number&gt; of the folder instead of level 1. A game begun after level 1 is practice: it does not enter the hall of fame.</source>
        <translation>Começa cada partida nova na fase &lt;número&gt; da pasta em vez da fase 1. Uma partida começada depois da fase 1 é de treino: não entra no hall da fama.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>Starts a new game at once.</source>
        <translation>Começa uma partida nova na hora.</translation>
    </message>
    <message>
        <source>Makes every game of the run a practice game: none enters a hall of fame. The level editor&apos;s test plays are such games.</source>
        <translation>Torna cada partida desta execução uma partida de treino: nenhuma entra em um hall da fama. Os testes do editor de fases são partidas assim.</translation>
    </message>
</context>
<context>
    <name>vmecheck</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... e mais %n.</numerusform>
            <numerusform>... e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>No brick is walled in: every brick can be reached.</source>
        <translation>Nenhum tijolo está emparedado: todos os tijolos podem ser alcançados.</translation>
    </message>
    <message>
        <source>Save the level anyway?</source>
        <translation>Salvar a fase mesmo assim?</translation>
    </message>
    <message>
        <source>Play the level anyway?</source>
        <translation>Jogar a fase mesmo assim?</translation>
    </message>
</context>
<context>
    <name>vmeplay</name>
    <message>
        <source>The game is still running the level: close it to play the level again.</source>
        <translation>O jogo ainda está rodando a fase: feche-o para jogar a fase de novo.</translation>
    </message>
    <message>
        <source>The level has no brick that can be broken, so the game would end as soon as it starts. Place a coloured brick first.</source>
        <translation>A fase não tem nenhum tijolo que possa ser quebrado, então a partida terminaria assim que começasse. Coloque primeiro um tijolo colorido.</translation>
    </message>
    <message>
        <source>The game was not found beside the editor: %1</source>
        <translation>O jogo não foi encontrado ao lado do editor: %1</translation>
    </message>
    <message>
        <source>No folder could be made for the level: %1</source>
        <translation>Não foi possível criar uma pasta para a fase: %1</translation>
    </message>
    <message>
        <source>The level could not be written to %1</source>
        <translation>Não foi possível gravar a fase em %1</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Não foi possível iniciar o jogo: %1</translation>
    </message>
</context>
<context>
    <name>vmeprocs</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erro JPEG nº %1</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>atual</translation>
    </message>
    <message>
        <source>Picture %1 already beside the level.</source>
        <translation>Imagem %1 já ao lado da fase.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the game cannot take that name for a picture.</source>
        <translation>Imagem %1 não copiada: o jogo não pode usar esse nome para uma imagem.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the editor found no such picture to copy.</source>
        <translation>Imagem %1 não copiada: o editor não encontrou essa imagem para copiar.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %2.</source>
        <translation>Imagem %1 não copiada: %2.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %1 beside the level is a symbolic link to %2, which leads to no file; no file is made where it points.</source>
        <translation>Imagem %1 não copiada: %1, ao lado da fase, é um link simbólico para %2, que não leva a nenhum arquivo; nenhum arquivo é criado onde ele aponta.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: something that is no picture has that name beside the level.</source>
        <translation>Imagem %1 não copiada: ao lado da fase, algo que não é uma imagem tem esse nome.</translation>
    </message>
    <message>
        <source>The level&apos;s folder already holds a different %1.
Replace it with the picture you chose?</source>
        <translation>A pasta da fase já contém outro arquivo %1.
Substituí-lo pela imagem que você escolheu?</translation>
    </message>
    <message>
        <source>The level&apos;s folder holds %1, a symbolic link to a different picture, %2.
Replace %2 with the picture you chose? The link stays as it is.</source>
        <translation>A pasta da fase contém %1, um link simbólico para outra imagem, %2.
Substituir %2 pela imagem que você escolheu? O link fica como está.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the different one beside the level was kept.</source>
        <translation>Imagem %1 não copiada: o outro arquivo ao lado da fase foi mantido.</translation>
    </message>
    <message>
        <source>Picture %1 copied beside the level.</source>
        <translation>Imagem %1 copiada ao lado da fase.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvo.</translation>
    </message>
    <message>
        <source>Choose a Background Image</source>
        <translation>Escolher uma imagem de fundo</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Level Files</source>
        <translation>Arquivos de fase</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Salvar fase como</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Abrir fase</translation>
    </message>
    <message>
        <source>The level&apos;s name is too long to be kept whole: the level file would hold %1 bytes, and the game reads level files of at most %2 bytes. Shorten the name.</source>
        <translation>O nome da fase é longo demais para ser mantido inteiro: o arquivo de fase teria %1 bytes, e o jogo lê arquivos de fase de no máximo %2 bytes. Encurte o nome.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>sua cota de disco se esgotou</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>o arquivo é grande demais para o disco</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>a part of the folder&apos;s path is not a folder</source>
        <translation>uma parte do caminho da pasta não é uma pasta</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>não foi possível gravar no disco</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>that is not a folder</source>
        <translation>isso não é uma pasta</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file</source>
        <translation>é um link simbólico que não leva a nenhum arquivo</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>uma pasta tem esse nome</translation>
    </message>
    <message>
        <source>something that is not a file has that name</source>
        <translation>algo que não é um arquivo tem esse nome</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>Cannot save %1 in %2: %3.</source>
        <translation>Não é possível salvar %1 na pasta %2: %3.</translation>
    </message>
    <message>
        <source>Save it in your own level sets folder, %1, instead?</source>
        <translation>Salvar na sua própria pasta de conjuntos de fases, %1, em vez disso?</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Teal, solid, with a diagonal</source>
        <translation>Verde-azulado, sólido, com uma diagonal</translation>
    </message>
    <message>
        <source>Teal, solid</source>
        <translation>Verde-azulado, sólido</translation>
    </message>
    <message>
        <source>Load aborted</source>
        <translation>Carregamento interrompido</translation>
    </message>
    <message>
        <source>The picture %1 is named like a level file: the game would take it for a level. Give it another name.</source>
        <translation>A imagem %1 tem nome de arquivo de fase: o jogo a tomaria por uma fase. Dê outro nome a ela.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels: a background must be %3 x %4 or %3 x %5 pixels.</source>
        <translation>A imagem tem %1 x %2 pixels: um fundo deve ter %3 x %4 ou %3 x %5 pixels.</translation>
    </message>
    <message>
        <source>Choose the levels folder</source>
        <translation>Escolher a pasta de fases</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em “%1”?</translation>
    </message>
</context>
<context>
    <name>vmesets</name>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Nome do conjunto:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descrição:</translation>
    </message>
    <message>
        <source>New Level Set</source>
        <translation>Novo conjunto de fases</translation>
    </message>
    <message>
        <source>The set is made in your own level sets folder,
%1.</source>
        <translation>O conjunto é criado na sua própria pasta de conjuntos de fases,
%1.</translation>
    </message>
    <message>
        <source>A level set needs a name: no set was made.</source>
        <translation>Um conjunto de fases precisa de um nome: nenhum conjunto foi criado.</translation>
    </message>
    <message>
        <source>Made the level set &quot;%1&quot; in %2. Save a level to add it to the set.</source>
        <translation>Conjunto de fases “%1” criado em %2. Salve uma fase para adicioná-la ao conjunto.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Remover...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Levels of %1</source>
        <translation>Fases de %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1, por %2</translation>
    </message>
    <message numerus="yes">
        <source>%n levels or more</source>
        <translation>
            <numerusform>%n fase ou mais</numerusform>
            <numerusform>%n fases ou mais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n fase</numerusform>
            <numerusform>%n fases</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No level yet: save a level here to add it to the set.</source>
        <translation>Ainda não há fases: salve aqui uma fase para adicioná-la ao conjunto.</translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Observação: %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>Remover %1 do conjunto? O arquivo é apagado, e as fases seguintes sobem uma posição.</translation>
    </message>
    <message>
        <source>Remove %1, &quot;%2&quot;, from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>Remover %1, “%2”, do conjunto? O arquivo é apagado, e as fases seguintes sobem uma posição.</translation>
    </message>
    <message>
        <source>It stays in the editor as a level not yet saved.</source>
        <translation>Ela continua no editor como uma fase ainda não salva.</translation>
    </message>
    <message>
        <source>There is no level set to list yet: make one with File &gt; New Level Set..., or open or save a level of a set.</source>
        <translation>Ainda não há nenhum conjunto de fases para listar: crie um com Arquivo &gt; Novo conjunto de fases..., ou abra ou salve uma fase de um conjunto.</translation>
    </message>
</context>
<context>
    <name>vmeundo</name>
    <message>
        <source>Stamp</source>
        <translation>Colocar</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pintar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
</context>
<context>
    <name>vmhelp</name>
    <message>
        <source>1000 bonus points</source>
        <translation>1000 pontos de bônus</translation>
    </message>
    <message>
        <source>the level is finished at once</source>
        <translation>a fase termina na hora</translation>
    </message>
    <message>
        <source>glue paddle: the ball sticks to the paddle until you launch it again</source>
        <translation>raquete grudenta: a bola gruda na raquete até você lançá-la de novo</translation>
    </message>
    <message>
        <source>one more flip (at most 99)</source>
        <translation>um giro a mais (no máximo 99)</translation>
    </message>
    <message>
        <source>a silver floor line along the bottom bounces the ball back up</source>
        <translation>uma linha de chão prateada na parte de baixo rebate a bola para cima</translation>
    </message>
    <message>
        <source>a small paddle</source>
        <translation>uma raquete pequena</translation>
    </message>
    <message>
        <source>a large paddle</source>
        <translation>uma raquete grande</translation>
    </message>
    <message>
        <source>Mouse
  Move over the field: the paddle follows.
  Left button: launch the ball.
  Right button: flip the ball (costs one flip).

Keys (Options &gt; Keys... changes them)
</source>
        <translation>Mouse
  Mova sobre o campo: a raquete acompanha.
  Botão esquerdo: lança a bola.
  Botão direito: gira a bola (custa um giro).

Teclas (mude em Opções &gt; Teclas...)
</translation>
    </message>
    <message>
        <source>  Ctrl+N: new game.   Ctrl+Q: exit.   F1: this help.

The game pauses by itself when its window loses the keyboard
or is minimised.

Capsules (caught with the paddle):</source>
        <translation>  Ctrl+N: novo jogo.   Ctrl+Q: sair.   F1: esta ajuda.

O jogo pausa sozinho quando a janela perde o teclado
ou é minimizada.

Cápsulas (pegas com a raquete):</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>A brick-breaking game, with its level editor.

Licence: none. The game is not published under a licence;
all rights are reserved by the Velmora developers.</source>
        <translation>Um jogo de quebrar tijolos, com seu editor de fases.

Licença: nenhuma. O jogo não é publicado sob uma licença;
todos os direitos são reservados aos desenvolvedores do Velmora.</translation>
    </message>
    <message>
        <source>High scores are not kept: the system names no folder for the game&apos;s data.</source>
        <translation>Os recordes não são guardados: o sistema não indica nenhuma pasta para os dados do jogo.</translation>
    </message>
    <message>
        <source>High scores are kept in</source>
        <translation>Os recordes são guardados em</translation>
    </message>
</context>
<context>
    <name>vmkeep</name>
    <message>
        <source>The kept game %1 is damaged or cannot be read, and it could not be set aside (%2). It cannot be resumed.</source>
        <translation>A partida salva %1 está danificada ou não pode ser lida, e não foi possível colocá-la de lado (%2). Ela não pode ser retomada.</translation>
    </message>
    <message>
        <source>The kept game %1 was damaged or could not be read, so it cannot be resumed. It has been set aside as %2.</source>
        <translation>A partida salva %1 estava danificada ou não pôde ser lida, então não pode ser retomada. Ela foi colocada de lado como %2.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>Não há pasta de dados onde guardá-la</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>End the practice game in progress? Your score of %1 will be lost.</source>
        <translation>Encerrar a partida de treino em andamento? Sua pontuação de %1 será perdida.</translation>
    </message>
    <message>
        <source>End the game in progress? Your score of %1 will not be entered.</source>
        <translation>Encerrar a partida em andamento? Sua pontuação de %1 não será registrada.</translation>
    </message>
    <message>
        <source>Quit %1? The game in progress is kept: the next start offers to resume it at the start of level %2, with the score of %3, %4 and %5 you had when that level began. What you did in level %2 since then is lost.</source>
        <translation>Sair do %1? A partida em andamento fica salva: na próxima vez que o jogo for aberto, você poderá retomá-la no começo da fase %2, com a pontuação de %3, %4 e %5 que você tinha quando essa fase começou. O que você fez na fase %2 desde então será perdido.</translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <translation>
            <numerusform>%n vida</numerusform>
            <numerusform>%n vidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flips</source>
        <translation>
            <numerusform>%n giro</numerusform>
            <numerusform>%n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1

Quit all the same? The game will be lost.</source>
        <translation>Não foi possível salvar a partida em andamento: %1

Sair mesmo assim? A partida será perdida.</translation>
    </message>
    <message>
        <source>There is no kept game to resume.</source>
        <translation>Não há partida salva para retomar.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: %1. The game stays kept until a new game starts.</source>
        <translation>A partida salva não pode ser retomada: %1. Ela continua salva até que uma nova partida comece.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: the level set &quot;%1&quot; has no level %2 any more. The game stays kept until a new game starts.</source>
        <translation>A partida salva não pode ser retomada: o conjunto de fases “%1” não tem mais a fase %2. Ela continua salva até que uma nova partida comece.</translation>
    </message>
    <message>
        <source>Kept game: %1, level %2, score %3. Game &gt; Resume (Ctrl+R) plays on.</source>
        <translation>Partida salva: %1, fase %2, pontuação %3. Jogo &gt; Retomar (Ctrl+R) a continua.</translation>
    </message>
</context>
<context>
    <name>vmkeys</name>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>move the paddle left (held)</source>
        <translation>move a raquete para a esquerda (segurando)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>move the paddle right (held)</source>
        <translation>move a raquete para a direita (segurando)</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lançar</translation>
    </message>
    <message>
        <source>launch the ball</source>
        <translation>lança a bola</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>flip the ball (costs one flip)</source>
        <translation>gira a bola (custa um giro)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>pausa e continua</translation>
    </message>
    <message>
        <source>%1 cannot be a game key: %2</source>
        <translation>%1 não pode ser uma tecla de jogo: %2</translation>
    </message>
    <message>
        <source>Alt opens the menus.</source>
        <translation>Alt abre os menus.</translation>
    </message>
    <message>
        <source>Ctrl combinations are the menus&apos; shortcuts.</source>
        <translation>as combinações com Ctrl são os atalhos dos menus.</translation>
    </message>
    <message>
        <source>the desktop keeps Meta combinations.</source>
        <translation>o ambiente de trabalho reserva as combinações com Meta.</translation>
    </message>
    <message>
        <source>it opens Help &gt; Controls.</source>
        <translation>ela abre Ajuda &gt; Controles.</translation>
    </message>
    <message>
        <source>it is Game &gt; Pause.</source>
        <translation>ela é Jogo &gt; Pausa.</translation>
    </message>
    <message>
        <source>it is Options &gt; Full Screen.</source>
        <translation>ela é Opções &gt; Tela cheia.</translation>
    </message>
    <message>
        <source>it leaves full screen and closes dialogs.</source>
        <translation>ela sai da tela cheia e fecha as caixas de diálogo.</translation>
    </message>
    <message>
        <source>The game cannot tell this key apart from others: choose another.</source>
        <translation>O jogo não distingue esta tecla das outras: escolha outra.</translation>
    </message>
    <message>
        <source>%1 is already a key for %2.</source>
        <translation>%1 já é uma tecla para “%2”.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source> OR </source>
        <translation> OU </translation>
    </message>
    <message>
        <source>MOUSE, </source>
        <translation>MOUSE, </translation>
    </message>
    <message>
        <source> : MOVE</source>
        <translation> : MOVER</translation>
    </message>
    <message>
        <source>LEFT BUTTON OR </source>
        <translation>BOTÃO ESQUERDO OU </translation>
    </message>
    <message>
        <source> : LAUNCH</source>
        <translation> : LANÇAR</translation>
    </message>
    <message>
        <source>RIGHT BUTTON, </source>
        <translation>BOTÃO DIREITO, </translation>
    </message>
    <message>
        <source> : FLIP</source>
        <translation> : GIRO</translation>
    </message>
    <message>
        <source> : PAUSE</source>
        <translation> : PAUSA</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>vmlevels</name>
    <message>
        <source>Level %1 of %2</source>
        <translation>Fase %1 de %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>por %1</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads out of the levels folder, to %1</source>
        <translation>é um link simbólico que leva para fora da pasta de fases, para %1</translation>
    </message>
</context>
<context>
    <name>vmprogress</name>
    <message>
        <source>Flips: </source>
        <translation>Giros: </translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, cannot be read: the levels folder %2 cannot be opened (%3).</source>
        <translation>Não é possível começar uma partida: a primeira fase, %1, não pode ser lida: a pasta de fases %2 não pode ser aberta (%3).</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, cannot be read: the levels folder %3 cannot be opened (%4).</source>
        <translation>Não é possível começar uma partida: a fase %1, %2, não pode ser lida: a pasta de fases %3 não pode ser aberta (%4).</translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, was not found.</source>
        <translation>Não é possível começar uma partida: a primeira fase, %1, não foi encontrada.</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, was not found.</source>
        <translation>Não é possível começar uma partida: a fase %1, %2, não foi encontrada.</translation>
    </message>
    <message>
        <source>Congratulations! Last Level Completed!</source>
        <translation>Parabéns! Última fase concluída!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Fase concluída!</translation>
    </message>
</context>
<context>
    <name>vmscores</name>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>No games in the hall of fame yet.</source>
        <translation>Ainda não há partidas no hall da fama.</translation>
    </message>
    <message>
        <source>The high-score table %1 is damaged or cannot be read, and it could not be set aside (%2). It is left as it is, and no score is kept.</source>
        <translation>A tabela de recordes %1 está danificada ou não pode ser lida, e não foi possível deixá-la de lado (%2). Ela fica como está, e nenhuma pontuação é guardada.</translation>
    </message>
    <message>
        <source>The high-score table %1 was damaged or could not be read. It has been set aside as %2, and a new table is started.</source>
        <translation>A tabela de recordes %1 estava danificada ou não podia ser lida. Ela foi deixada de lado como %2, e uma tabela nova foi começada.</translation>
    </message>
    <message>
        <source>it began at level %1</source>
        <translation>ela começou na fase %1</translation>
    </message>
    <message>
        <source>the &quot;.&quot; menu was used</source>
        <translation>o menu “.” foi usado</translation>
    </message>
    <message>
        <source>the game was started for practice (--practice)</source>
        <translation>o jogo foi iniciado para treino (--practice)</translation>
    </message>
    <message>
        <source>This was a practice game</source>
        <translation>Esta foi uma partida de treino</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Practice games are not entered in the hall of fame.</source>
        <translation>Partidas de treino não entram no hall da fama.</translation>
    </message>
    <message>
        <source>Your score of %1 enters the hall of fame.
Your name:</source>
        <translation>Sua pontuação de %1 entra no hall da fama.
Seu nome:</translation>
    </message>
    <message>
        <source>It has not finished within %1 seconds.

Try again? If not, your score of %2 is not entered.</source>
        <translation>Ele não terminou em %1 segundos.

Tentar de novo? Se não, sua pontuação de %2 não é registrada.</translation>
    </message>
    <message>
        <source>The high-score table could not be saved: %1 The table on disk is unchanged, and the game goes on.</source>
        <translation>Não foi possível salvar a tabela de recordes: %1 A tabela no disco não mudou, e o jogo continua.</translation>
    </message>
    <message>
        <source>Your score of %1 no longer enters the hall of fame: better games were entered while you gave your name.</source>
        <translation>Sua pontuação de %1 não entra mais no hall da fama: partidas melhores foram registradas enquanto você digitava seu nome.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>Não há nenhuma pasta de dados onde guardá-la</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Damaged high-score table: %1</source>
        <translation>Tabela de recordes danificada: %1</translation>
    </message>
    <message>
        <source>it does not end a line</source>
        <translation>ela não termina com um fim de linha</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>ela não começa com “%1”</translation>
    </message>
    <message>
        <source>the last name used is missing</source>
        <translation>falta o último nome usado</translation>
    </message>
    <message>
        <source>more than ten entries</source>
        <translation>mais de dez entradas</translation>
    </message>
    <message>
        <source>line 2 is no name</source>
        <translation>a linha 2 não é um nome</translation>
    </message>
    <message>
        <source>line %1 does not hold four fields</source>
        <translation>a linha %1 não tem quatro campos</translation>
    </message>
    <message>
        <source>line %1: the score or the level is no number above 0</source>
        <translation>linha %1: a pontuação ou a fase não é um número acima de 0</translation>
    </message>
    <message>
        <source>line %1: no date</source>
        <translation>linha %1: sem data</translation>
    </message>
    <message>
        <source>line %1: no name</source>
        <translation>linha %1: sem nome</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>a linha %1 está fora de ordem</translation>
    </message>
</context>
<context>
    <name>vmsets</name>
    <message>
        <source>Level Sets</source>
        <translation>Conjuntos de fases</translation>
    </message>
    <message>
        <source>Choose the level set that New plays. Your own sets are kept in %1, one folder each.</source>
        <translation>Escolha o conjunto de fases que “Novo” joga. Seus próprios conjuntos ficam em %1, uma pasta para cada um.</translation>
    </message>
    <message>
        <source>your data folder</source>
        <translation>sua pasta de dados</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1, por %2</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Não pode ser jogado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n or more levels</source>
        <translation>
            <numerusform>%n fase ou mais</numerusform>
            <numerusform>%n fases ou mais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n fase</numerusform>
            <numerusform>%n fases</numerusform>
        </translation>
    </message>
    <message>
        <source>, your best: %1 points, level %2 reached</source>
        <translation>, seu recorde: %1 pontos, fase %2 alcançada</translation>
    </message>
    <message>
        <source>, not played yet</source>
        <translation>, ainda não jogado</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; cannot be played: %2</source>
        <translation>o conjunto de fases “%1” não pode ser jogado: %2</translation>
    </message>
    <message>
        <source>the level set %1 is gone</source>
        <translation>o conjunto de fases %1 não existe mais</translation>
    </message>
</context>
<context>
    <name>vmwords</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIM DE JOGO</translation>
    </message>
    <message>
        <source>BREAK  EVERY  BRICK</source>
        <translation>QUEBRE  CADA  TIJOLO</translation>
    </message>
    <message>
        <source>Game &gt; New to play</source>
        <translation>Jogo &gt; Novo para jogar</translation>
    </message>
</context>
</TS>
